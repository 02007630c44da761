/*
 * Evaluates single Bezier curves from their control points alone, without any state, by weighting
 * the points with powers of t and 1 - t.
 */
#pragma once

#include "base/Math.h"
#include "base/geometry/Vector.h"

/// Points and tangents of quadratic and cubic Bezier curves, for `t` from 0 to 1.
namespace Splines::BezierUtils {

constexpr Vector3 GetPoint(Vector3 p0, Vector3 p1, Vector3 p2, float t) {
    t = Math::Clamp01(t);
    const float s = 1 - t;
    return s * s * p0 + 2 * s * t * p1 + t * t * p2;
}

constexpr Vector3 GetFirstDerivative(Vector3 p0, Vector3 p1, Vector3 p2, float t) {
    return 2 * (1 - t) * (p1 - p0) + 2 * t * (p2 - p1);
}

constexpr Vector3 GetPoint(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    t = Math::Clamp01(t);
    const float s = 1 - t;
    return s * s * s * p0 + 3 * s * s * t * p1 + 3 * s * t * t * p2 + t * t * t * p3;
}

constexpr Vector3 GetFirstDerivative(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    // The differences of neighbouring points form a quadratic curve, so the overload for three
    // points does the weighting and the clamping.
    return 3 * GetPoint(p1 - p0, p2 - p1, p3 - p2, t);
}

} // namespace Splines::BezierUtils
