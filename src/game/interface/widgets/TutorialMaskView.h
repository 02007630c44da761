#pragma once

#include "engine/ui/graphics/Image.h"

namespace KVB {

/// Dims the whole screen but for a hole, which is its own rectangle.
class TutorialMaskView final : public Engine::UI::Element {
public:
    explicit TutorialMaskView(Color shade = Color::Black.WithAlpha(0.55f)) : _shade(shade) {}

    /// `localRect` gives the hole's anchored position and size. Unless `clickable`, only the hole lets taps through.
    void Show(const Rect& localRect, Vector2 anchorMin, Vector2 anchorMax, bool clickable);
    void Hide() { Owner().SetActive(false); }

private:
    void OnCreate() override;

    Color _shade;
    std::vector<Handle<Engine::UI::Image>> _surround;
    bool _isClickable = false;
};

} // namespace KVB
