#pragma once

#include "base/Math.h"
#include "base/geometry/Rect.h"

/// A map of the plane that scales, turns and moves: where the two axes and the origin end up.
struct Affine {
    Vector2 xAxis{1, 0};
    Vector2 yAxis{0, 1};
    Vector2 origin;

    /// Scales, then turns anticlockwise, then moves.
    static Affine From(Vector2 position, float degrees, Vector2 scale) {
        if (degrees == 0)
            return {{scale.x, 0}, {0, scale.y}, position};
        const float sin = std::sin(degrees * Math::DegreesToRadians);
        const float cos = std::cos(degrees * Math::DegreesToRadians);
        return {Vector2(cos, sin) * scale.x, Vector2(-sin, cos) * scale.y, position};
    }

    constexpr Vector2 MapVector(Vector2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vector2 MapPoint(Vector2 p) const { return MapVector(p) + origin; }
    /// The smallest upright rectangle around the mapped one.
    Rect MapBounds(const Rect& r) const {
        const Vector2 size(std::abs(xAxis.x * r.width) + std::abs(yAxis.x * r.height),
                           std::abs(xAxis.y * r.width) + std::abs(yAxis.y * r.height));
        return Rect::FromCenter(MapPoint(r.Center()), size);
    }

    constexpr bool IsUpright() const { return xAxis.y == 0 && yAxis.x == 0; }
    constexpr float Determinant() const { return Cross(xAxis, yAxis); }
    /// A map that has collapsed the plane has no inverse; it gives the one that sends everything to zero.
    constexpr Affine Inverse() const {
        const float determinant = Determinant();
        if (determinant == 0)
            return {{}, {}, {}};
        Affine inverse{Vector2(yAxis.y, -xAxis.y) / determinant, Vector2(-yAxis.x, xAxis.x) / determinant, {}};
        inverse.origin = -inverse.MapVector(origin);
        return inverse;
    }

    /// The map that applies `inner` first.
    friend constexpr Affine operator*(const Affine& outer, const Affine& inner) {
        return {outer.MapVector(inner.xAxis), outer.MapVector(inner.yAxis), outer.MapPoint(inner.origin)};
    }
    friend constexpr bool operator==(const Affine&, const Affine&) = default;
};
