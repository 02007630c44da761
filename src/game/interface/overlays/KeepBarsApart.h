#pragma once

#include "engine/scene/Component.h"

/// Keeps the progress bars of neighbouring buildings from lying over each other, as they would where several stand side
/// by side: a bar that would cover one higher up on the screen stands below it instead. It works on the finished layout
/// of each frame, once every bar has followed its building and the camera.
class KeepBarsApart final : public Engine::Component {
public:
    /// Between two bars, in world units.
    static constexpr float Gap = 2;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Arrange();
};
