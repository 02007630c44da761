#pragma once

#include "bake/models/Material.h"
#include "base/Math.h"

#include <array>
#include <vector>

namespace Bake::Models {

/// A grid cell's edge in model units. x runs along the grid's u, y along its v, and z is up.
inline constexpr float UnitsPerCell = 10;

constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

/// Where a piece stands: its three axes and its origin in the model's space.
struct Frame {
    Vector3 x{1, 0, 0};
    Vector3 y{0, 1, 0};
    Vector3 z{0, 0, 1};
    Vector3 origin;

    static Frame Moved(Vector3 offset) { return {.origin = offset}; }
    static Frame Scaled(Vector3 scale) { return {{scale.x, 0, 0}, {0, scale.y, 0}, {0, 0, scale.z}}; }
    /// About the upright axis; 90 degrees turn the front (+y) to the right (+x).
    static Frame Turned(float degrees) {
        const auto [c, s] = Heading(degrees);
        return {.x = {c, -s, 0}, .y = {s, c, 0}};
    }
    /// About x; 90 degrees tip the top to the front.
    static Frame Pitched(float degrees) {
        const auto [c, s] = Heading(degrees);
        return {.y = {0, c, -s}, .z = {0, s, c}};
    }
    /// About y; 90 degrees tip the top to the right.
    static Frame Rolled(float degrees) {
        const auto [c, s] = Heading(degrees);
        return {.x = {c, 0, -s}, .z = {s, 0, c}};
    }
    static Vector2 Heading(float degrees) {
        return {std::cos(degrees * Math::DegreesToRadians), std::sin(degrees * Math::DegreesToRadians)};
    }

    Vector3 Direction(Vector3 v) const { return x * v.x + y * v.y + z * v.z; }
    Vector3 Point(Vector3 v) const { return origin + Direction(v); }
    /// Stays square to the surface under uneven scaling.
    Vector3 Normal(Vector3 n) const { return (Cross(y, z) * n.x + Cross(z, x) * n.y + Cross(x, y) * n.z).Normalized(); }

    friend Frame operator*(const Frame& outer, const Frame& inner) {
        return {outer.Direction(inner.x), outer.Direction(inner.y), outer.Direction(inner.z),
                outer.Point(inner.origin)};
    }
};

struct Vertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
};

/// Seen from both sides, so neither its winding nor the sign of its normals matters.
struct Triangle {
    std::array<Vertex, 3> corners;
    Material material;
};

/// A built model.
struct Mesh {
    std::vector<Triangle> triangles;

    Mesh Placed(const Frame& frame) const {
        Mesh placed = *this;
        for (Triangle& triangle : placed.triangles)
            for (Vertex& corner : triangle.corners)
                corner = {frame.Point(corner.position), frame.Normal(corner.normal), corner.uv};
        return placed;
    }
};

} // namespace Bake::Models
