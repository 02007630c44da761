#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Roster.h"

#include <optional>

namespace Engine {

/// A shape on an object that points can be tested against: a polygon or a box, in the object's own coordinates.
class Collider final : public Component {
public:
    explicit Collider(std::vector<Vector2> polygon = {}) : _polygon(std::move(polygon)) {}
    explicit Collider(const Rect& box) : Collider({box.Min(), {box.XMax(), box.y}, box.Max(), {box.x, box.YMax()}}) {}

    /// The enabled colliders that contain a world point, in no particular order.
    static std::vector<Collider*> AllAt(Vector2 point);

    const std::vector<Vector2>& Polygon() const { return _polygon; }
    void SetPolygon(std::vector<Vector2> polygon);

    /// These two are in world coordinates.
    const Rect& Bounds() const;
    bool Contains(Vector2 point) const;

private:
    void OnEnable() override;
    void OnDisable() override { _seat.Leave(); }
    void OnMoved() override { _bounds.reset(); }

    std::vector<Vector2> _polygon;
    mutable std::optional<Rect> _bounds;
    Roster<Collider>::Seat _seat;
};

} // namespace Engine
