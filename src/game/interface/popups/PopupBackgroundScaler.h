#pragma once

#include "engine/ui/RectTransform.h"

/// Sizes a background of three parts: a middle of fixed width, and two sides that take up the rest of a panel.
class PopupBackgroundScaler final : public Engine::Component {
public:
    static constexpr float MinSidePanelWidth = 80;

    struct Panels {
        Handle<Engine::UI::RectTransform> left;
        Handle<Engine::UI::RectTransform> center;
        Handle<Engine::UI::RectTransform> right;
        Handle<Engine::UI::RectTransform> whole;
    };

    /// With `scaleWithSize` it does so whenever its own rectangle changes size.
    explicit PopupBackgroundScaler(Panels panels, float centerWidth = 416, bool scaleWithSize = true)
        : _panels(panels), _centerWidth(centerWidth), _scaleWithSize(scaleWithSize) {}

    void ScaleBackground();

private:
    void OnCreate() override;
    void OnLayoutFlushed();

    Panels _panels;
    float _centerWidth;
    bool _scaleWithSize;
    Vector2 _size;
};
