#pragma once

#include "base/geometry/Rect.h"
#include "base/geometry/Vector.h"
#include "engine/scene/Component.h"

#include <unordered_map>
#include <vector>

/// Keeps the progress bars of neighbouring buildings from lying over each other, as they would where several stand side
/// by side, and the icons over neighbouring buildings too: a bar or an icon that would cover one higher up on the
/// screen stands below it instead. It works on the finished layout of each frame, once every overlay has followed its
/// building and the camera.
class KeepOverlaysApart final : public Engine::Component {
public:
    /// Between two bars or two icons, in world units.
    static constexpr float Gap = 2;

private:
    /// An icon that was lowered, where it stands at rest, and the rectangle that it was last arranged from.
    struct Lowered {
        Handle<Engine::Object> icon;
        Vector2 restingPosition;
        float distance = 0;
        Rect rest;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Arrange();
    void ArrangeBars() const;
    void ArrangeIcons();

    /// Every icon met so far that is still there, shown or not; each keeps its place in the map.
    std::unordered_map<const Engine::Object*, Lowered> _lowered;
    /// The icons shown in the last arrangement, in the order in which they were met, to know a frame in which nothing
    /// moved.
    std::vector<const Engine::Object*> _lastIcons;
    /// Kept from one frame to the next, so that gathering the icons takes nothing from the heap.
    std::vector<const Engine::Object*> _shownIcons;
    std::vector<Lowered*> _shown;
    std::vector<Rect> _rests;
};
