#pragma once

#include "engine/render/Renderer.h"

#include <deque>

namespace Engine {

/// Draws a streak along the way that its object has lately come, thinning and fading towards the tail.
class TrailRenderer final : public Renderer {
public:
    /// `width` is in the units of `space`, and `lifetime` is how many seconds a stretch stays.
    TrailRenderer(Color color, float width, float lifetime, Space space = Space::World)
        : Renderer(space), _color(color), _width(width), _lifetime(lifetime) {}

    /// Forgets the way so far, so that a jump leaves no streak.
    void Clear() { _points.clear(); }
    bool IsEmpty() const { return _points.size() < 2; }

    void Draw(DrawList& list, const Brush& brush) override;

private:
    struct Point {
        Vector2 position;
        double time;
    };

    Rect LocalBounds() const override;
    void OnLateUpdate() override;

    /// In the world, oldest first.
    std::deque<Point> _points;
    Color _color;
    float _width;
    float _lifetime;
};

} // namespace Engine
