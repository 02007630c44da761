#pragma once

#include "bake/models/Mesh.h"
#include "bake/models/Noise.h"

#include <limits>

namespace Bake::Models {

/// A parallel view of a model onto a grid of samples.
struct Projection {
    Vector3 across; ///< Samples to the right for each model unit.
    Vector3 down;
    Vector3 towards; ///< Of length 1, pointing at the viewer.
    Vector2 shift;

    /// (column, row, nearness).
    Vector3 operator()(Vector3 p) const { return {Dot(p, across) + shift.x, Dot(p, down) + shift.y, Dot(p, towards)}; }

    /// The model's point for a result of the call above.
    Vector3 Inverse(Vector3 p) const {
        return across * ((p.x - shift.x) / across.SquaredLength()) + down * ((p.y - shift.y) / down.SquaredLength()) +
               towards * p.z;
    }
};

/// The smallest upright box around some points.
struct Bounds {
    static constexpr float Far = std::numeric_limits<float>::max();

    Vector3 low{Far, Far, Far};
    Vector3 high{-Far, -Far, -Far};

    void Include(Vector3 p) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
    }
    Vector3 Corner(int index) const {
        return {index & 1 ? high.x : low.x, index & 2 ? high.y : low.y, index & 4 ? high.z : low.z};
    }
};

/// Calls `plot(column, row, nearness)` for every sample whose centre a projected triangle covers.
template <class Plot>
void Rasterize(Vector3 a, Vector3 b, Vector3 c, int width, int height, Plot plot) {
    const auto firstCentreFrom = [](float edge) { return -Noise::Floor(0.5f - edge); };
    if (b.y < a.y)
        std::swap(a, b);
    if (c.y < b.y)
        std::swap(b, c);
    if (b.y < a.y)
        std::swap(a, b);
    const int firstRow = std::max(firstCentreFrom(a.y), 0), endRow = std::min(firstCentreFrom(c.y), height);
    if (firstRow >= endRow)
        return;
    const Vector3 plane = Cross(b - a, c - a);
    if (std::abs(plane.z) < 1e-4f)
        return;
    const float perColumn = -plane.x / plane.z, perRow = -plane.y / plane.z;
    for (int row = firstRow; row < endRow; ++row) {
        const float y = row + 0.5f;
        const auto crossing = [y](Vector3 from, Vector3 to) {
            return from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y);
        };
        const float longEdge = crossing(a, c), shortEdge = y < b.y || c.y == b.y ? crossing(a, b) : crossing(b, c);
        const int first = std::max(firstCentreFrom(std::min(longEdge, shortEdge)), 0);
        const int end = std::min(firstCentreFrom(std::max(longEdge, shortEdge)), width);
        const float base = a.z + perRow * (y - a.y) + perColumn * (0.5f - a.x);
        for (int column = first; column < end; ++column)
            plot(column, row, base + perColumn * column);
    }
}

} // namespace Bake::Models
