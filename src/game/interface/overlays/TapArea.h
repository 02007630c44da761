#pragma once

#include "engine/ui/graphics/Graphic.h"

/// An invisible area around an overlay's control, centred on its parent, that catches the taps meant for the control.
/// However far the camera zooms out, it stays at least a fingertip wide on the screen, and never smaller than its
/// parent.
class TapArea final : public Engine::UI::Graphic {
public:
    /// In the units of the screen's interface.
    static constexpr float SmallestSide = 44;

    /// Adds one under `control`, which keeps its own way of taking taps.
    static TapArea& AddTo(Engine::Object& control);

private:
    void OnEnable() override { OnLateUpdate(); }
    void OnLateUpdate() override;
};
