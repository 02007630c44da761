#pragma once

#include "game/world/splines/BezierSpline.h"

namespace Splines {

/// Several splines read as one, each with a share of `t` in proportion to its length.
class CombinedBezierSpline {
public:
    /// One at least.
    explicit CombinedBezierSpline(std::vector<Handle<BezierSpline>> splines) : _splines(std::move(splines)) {}

    float ArcLength() const;

    Vector3 GetPoint(float t) const { return Read(&BezierSpline::GetPoint, t); }
    Vector3 GetVelocity(float t) const { return Read(&BezierSpline::GetVelocity, t); }
    Vector3 GetDirection(float t) const { return Read(&BezierSpline::GetDirection, t); }
    Vector3 GetUniformPoint(float t) const { return Read(&BezierSpline::GetUniformPoint, t); }
    Vector3 GetUniformVelocity(float t) const { return Read(&BezierSpline::GetUniformVelocity, t); }
    Vector3 GetUniformDirection(float t) const { return Read(&BezierSpline::GetUniformDirection, t); }

    /// The spline that holds `t`, and the fraction of that spline. Not-a-number is logged, and gives the start.
    std::pair<const BezierSpline&, float> CalcInterpolantAtT(float t) const;

private:
    Vector3 Read(Vector3 (BezierSpline::*read)(float) const, float t) const;

    std::vector<Handle<BezierSpline>> _splines;
};

} // namespace Splines
