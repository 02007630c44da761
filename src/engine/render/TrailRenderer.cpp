/*
 * Records the object's world positions with their times once per late update, and draws a quad
 * between each two neighbours. Old points leave at the front while new ones join at the back.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/Time.h"

namespace Engine {

void TrailRenderer::Draw(DrawList& list, const Brush& brush) {
    // The points are in the world but the brush is in the object's coordinates, so the inverse
    // cancels the object's own transform.
    const Brush world = brush.Within(Owner().LocalToWorld().Inverse());
    for (std::size_t i = 1; i < _points.size(); ++i) {
        const Vector2 start = _points[i - 1].position;
        const Vector2 stretch = _points[i].position - start;
        // Falls from 1 when new to 0 at the end of the lifetime: at 0.5 of 2 seconds it is 0.75.
        const float strength = Math::InverseLerp(_lifetime, 0, static_cast<float>(Time::Now() - _points[i].time));
        const Vector2 across = Vector2(-stretch.y, stretch.x).Normalized() * (_width * strength);
        list.AddFill({0, -0.5f, 1, 1},
                     world.Within({stretch, across, start}).Tinted(_color.WithAlpha(_color.a * strength)));
    }
}

Rect TrailRenderer::LocalBounds() const {
    // Starting from the object keeps the rectangle valid when there are no points.
    Vector2 min = Owner().Position().XY();
    Vector2 max = min;
    for (const Point& point : _points) {
        min = {std::min(min.x, point.position.x), std::min(min.y, point.position.y)};
        max = {std::max(max.x, point.position.x), std::max(max.y, point.position.y)};
    }
    const Vector2 margin(_width / 2, _width / 2);
    return Owner().LocalToWorld().Inverse().MapBounds(Rect::FromMinMax(min - margin, max + margin));
}

void TrailRenderer::OnLateUpdate() {
    const Vector2 position = Owner().Position().XY();
    if (_points.empty() || _points.back().position != position)
        _points.push_back({position, Time::Now()});
    // A stretch is as old as its newer end.
    while (!IsEmpty() && Time::Now() - _points[1].time >= _lifetime)
        _points.pop_front();
    // Points expire even while the object rests.
    InvalidateBounds();
}

} // namespace Engine
