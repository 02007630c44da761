#pragma once

#include "engine/ui/Canvas.h"

namespace KVB {

/// Sizes a screen canvas to the device, every frame. The settings may be changed at any time.
class KVBCanvasScaler final : public Engine::Component {
public:
    enum class ScaleMode {
        ConstantPixelSize = 0,
        ScaleWithScreenSize = 1,
        ConstantPhysicalSize = 2,
        /// With the screen's size, but less so the larger the screen is in inches.
        ScaleWithDPIScreenSize = 99,
    };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithDPIScreenSize;
    Vector2 referenceResolution = Engine::UI::Canvas::ReferenceSize;
    /// Also stands in for the screen's density while that is unknown.
    float referenceDPI = 96;
    /// 0 goes by the screen's width, 1 by its height.
    float matchWidthOrHeight = 1;
    /// For the two constant modes.
    float scaleFactor = 1;
    float largeScreenThresholdInches = 2.69f;
    /// For each inch above the threshold.
    float largeScreenDampeningFactor = 0.025f;
    float minimumCanvasScale = 0.25f;

    /// Pixels to the unit on a screen of that size and density.
    float ScaleFor(Vector2 screenSize, float dpi) const;

private:
    void OnEnable() override { OnUpdate(); }
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override { Write(1); }

    void Write(float scale);

    float _currentDPI = 0;
    std::optional<float> _prevScaleFactor;
};

} // namespace KVB
