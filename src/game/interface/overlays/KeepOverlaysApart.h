#pragma once

#include "base/geometry/Rect.h"
#include "base/geometry/Vector.h"
#include "engine/scene/Component.h"

/// Keeps the progress bars of neighbouring buildings from lying over each other, as they would where several stand side
/// by side, and the icons over neighbouring buildings too: a bar or an icon that would cover one higher up on the
/// screen stands below it instead. It works on the finished layout of each frame, once every overlay has followed its
/// building and the camera.
class KeepOverlaysApart final : public Engine::Component {
public:
    /// Between two bars or two icons, in world units.
    static constexpr float Gap = 2;

private:
    /// An icon that was lowered, and where it stands at rest.
    struct Lowered {
        Handle<Engine::Object> icon;
        Vector2 restingPosition;
        float distance;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Arrange();
    void ArrangeBars() const;
    void ArrangeIcons();

    std::vector<Lowered> _lowered;
    /// What the icons were arranged from last, to know a frame in which nothing moved.
    std::vector<const Engine::Object*> _lastIcons;
    std::vector<Rect> _lastRests;
};
