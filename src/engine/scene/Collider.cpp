/*
 * Tests world points against polygons kept in the owner's coordinates. A cached world box turns
 * away distant points before the edges are tested in local space. The box is dropped on a new
 * polygon, a reported move or enabling, and rebuilt on the next read.
 */
#include "engine/scene/Collider.h"

namespace Engine {

std::vector<Collider*> Collider::AllAt(Vector2 point) {
    std::vector<Collider*> hits;
    for (Collider* collider : Roster<Collider>::All())
        if (collider->Contains(point))
            hits.push_back(collider);
    return hits;
}

void Collider::SetPolygon(std::vector<Vector2> polygon) {
    _polygon = std::move(polygon);
    _bounds.reset();
}

const Rect& Collider::Bounds() const {
    // Moves are not reported before the component is created.
    if (!_bounds || !IsCreated()) {
        const auto around = [this](Vector2 point) { return Rect::FromCenter(Owner().ToWorld(point), {}); };
        _bounds = around(_polygon.empty() ? Vector2() : _polygon.front());
        for (const Vector2 point : _polygon)
            _bounds = _bounds->Union(around(point));
    }
    return *_bounds;
}

bool Collider::Contains(Vector2 point) const {
    if (!Bounds().Contains(point))
        return false;
    // A ray from a point inside crosses the edges an odd number of times.
    const Vector2 p = Owner().ToLocal(point);
    bool isInside = false;
    Vector2 a = _polygon.back();
    for (const Vector2 b : _polygon) {
        // The two y tests must differ, which skips level edges and keeps the divisor from being
        // zero. For the square (0,0) to (2,2) and p at (1,1), only the edge at x = 2 flips the
        // result.
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * (b.x - a.x))
            isInside = !isInside;
        a = b;
    }
    return isInside;
}

void Collider::OnEnable() {
    _bounds.reset();
    _seat.Take(*this);
}

} // namespace Engine
