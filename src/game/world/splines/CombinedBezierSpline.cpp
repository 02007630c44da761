/*
 * Reads a row of splines as one by turning t into a distance along their summed lengths and
 * finding the spline which that distance falls in.
 */
#include "game/world/splines/CombinedBezierSpline.h"

#include "packages/query/Searches.h"

namespace Splines {

float CombinedBezierSpline::ArcLength() const {
    return OrvaneLinq::Sum(_splines, &BezierSpline::ArcLength);
}

std::pair<const BezierSpline&, float> CombinedBezierSpline::CalcInterpolantAtT(float t) const {
    const float length = Math::Clamp01(t) * ArcLength();
    float start = 0;
    for (const Handle<BezierSpline>& spline : _splines) {
        const float end = start + spline->ArcLength();
        // With lengths 10 and 30, t = 0.5 gives 20, which passes the first spline and lies a third
        // of the way along the second.
        if (end >= length)
            return {*spline, Math::InverseLerp(start, end, length)};
        start = end;
    }
    Log::Error("Cannot find ArcLength belonging to '{}' [t={};AL={}]", length, t, ArcLength());
    return {*_splines.at(0), 0};
}

Vector3 CombinedBezierSpline::Read(Vector3 (BezierSpline::*read)(float) const, float t) const {
    const auto [spline, fraction] = CalcInterpolantAtT(t);
    return (spline.*read)(fraction);
}

} // namespace Splines
