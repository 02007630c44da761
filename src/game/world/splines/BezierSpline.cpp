/*
 * Holds a chain of cubic curves as one run of control points, with an anchor at each multiple of 3
 * and handles beside it. An anchor and its handles share one group, which holds their mode and the
 * space they are stored in. Moving a point runs EnforceMode to keep the handles in line and then
 * CalcArcLengths, whose table lets CalcNonUniformInterpolant turn a share of the length into the t
 * that GetPoint takes. In a loop the first and last anchors are tied together.
 */
#include "game/world/splines/BezierSpline.h"

#include "base/Errors.h"
#include "game/world/splines/BezierUtils.h"
#include "game/world/splines/Flooring.h"

namespace Splines {

// 7 points make 2 curves and 3 groups, one for each anchor. The groups are counted from the stored
// points, so _points has to be declared before _groups.
BezierSpline::BezierSpline(std::vector<Vector3> points, Space space)
    : _points(std::move(points)), _groups(_points.size() / 3 + 1, {Mode::Free, space}) {
    if (_points.size() < 4 || _points.size() % 3 != 1)
        throw ArgumentError("A spline of k curves has 3k + 1 control points.");
}

Vector3 BezierSpline::GetPoint(float t) const {
    const auto [p, local] = CurveAt(t);
    return Convert(BezierUtils::GetPoint(p[0], p[1], p[2], p[3], local), Space::Local, Space::World);
}

Vector3 BezierSpline::GetVelocity(float t) const {
    const auto [p, local] = CurveAt(t);
    const Vector3 velocity = BezierUtils::GetFirstDerivative(p[0], p[1], p[2], p[3], local);
    return {Owner().LocalToWorld().MapVector(velocity.XY()), velocity.z};
}

BezierSpline::Curve BezierSpline::CurveAt(float t) const {
    const float scaled = Math::Clamp01(t) * static_cast<float>(CurveCount());
    // With 2 curves, a t of 0.75 scales to 1.5, which is curve 1 at 0.5. A t of 1 scales to 2, and
    // the minimum keeps it on the last curve, at its end.
    const int curve = std::min(Math::Truncate(scaled), CurveCount() - 1);
    const auto point = [&](int offset) { return GetControlPoint(3 * curve + offset, Space::Local); };
    return {{point(0), point(1), point(2), point(3)}, scaled - static_cast<float>(curve)};
}

float BezierSpline::CalcNonUniformInterpolant(float fraction) const {
    const float target = Math::Clamp01(fraction) * ArcLength();
    const auto after = std::ranges::lower_bound(_arcLengths, target);
    if (after == _arcLengths.begin())
        return 0;
    // With a table of 0, 2, 4, 8 and a fraction of 0.75 the target is 6: two whole steps and half
    // of the third, so 2.5 / 3, or about 0.83.
    const float steps =
        static_cast<float>(after - 1 - _arcLengths.begin()) + Math::InverseLerp(after[-1], *after, target);
    return steps / static_cast<float>(_arcLengths.size() - 1);
}

void BezierSpline::CalcArcLengths() {
    const float step = _arcLengthPrecision / static_cast<float>(CurveCount());
    const int count = Math::RoundToInt(1 / step);
    _arcLengths = {0};
    Vector3 previous = GetPoint(0);
    for (int i = 1; i <= count; ++i) {
        const Vector3 point = GetPoint(step * static_cast<float>(i));
        // Adds up straight chords between samples, so a smaller precision value follows the curve
        // more closely. With 2 curves and a precision of 0.1 the step is 0.05, which makes 20
        // chords and 21 entries.
        _arcLengths.push_back(_arcLengths.back() + Distance(point, std::exchange(previous, point)));
    }
    ArcLengthChanged(*this);
}

void BezierSpline::SetArcLengthPrecision(float precision) {
    // The negated form refuses NaN too.
    if (!(precision > 0))
        throw ArgumentError("The precision of a spline's length must be above 0.");
    _arcLengthPrecision = precision;
    CalcArcLengths();
}

Vector3 BezierSpline::GetControlPoint(int index, Space space) const {
    return Convert(GetControlPoint(index), GetControlPointSpace(index), space);
}

Vector3 BezierSpline::Convert(Vector3 point, Space from, Space to) const {
    if (from == to)
        return point;
    const float depth = Owner().Position().z;
    return to == Space::World ? Vector3(Owner().ToWorld(point.XY()), point.z + depth)
                              : Vector3(Owner().ToLocal(point.XY()), point.z - depth);
}

std::vector<int> BezierSpline::TiedAnchors(int index) const {
    // Adding 1 before dividing maps 2, 3 and 4 to anchor 3.
    const int anchor = (index + 1) / 3 * 3;
    if (_loop && (anchor == 0 || anchor == LastIndex()))
        return {0, LastIndex()};
    return {anchor};
}

void BezierSpline::SetControlPoint(int index, Vector3 point, Space space) {
    point = Convert(point, space, GetControlPointSpace(index));
    if (index % 3 == 0) {
        // Measured before the anchor is overwritten. Its handles move by the same amount and so
        // keep their place relative to it.
        const Vector3 delta = point - Point(index);
        for (const int anchor : TiedAnchors(index)) {
            Point(anchor) = point;
            for (const int handle : {anchor - 1, anchor + 1})
                if (handle >= 0 && handle <= LastIndex())
                    Point(handle) += delta;
        }
    }
    Point(index) = point;
    EnforceMode(index);
    CalcArcLengths();
}

/// The handle on the side of `index` stays, and the other one follows it.
void BezierSpline::EnforceMode(int index) {
    const int middle = (index + 1) / 3 * 3;
    const Mode mode = GetControlPointMode(index);
    if (mode == Mode::Free || (!_loop && (middle == 0 || middle == LastIndex())))
        return;

    // In a loop the ends use handles from across the seam: anchor 0 takes the last curve's second
    // handle, and the last anchor takes point 1.
    const int before = middle > 0 ? middle - 1 : LastIndex() - 1;
    const int after = middle < LastIndex() ? middle + 1 : 1;
    const auto [fixed, enforced] = index > middle ? std::pair(after, before) : std::pair(before, after);
    // With the middle at 0, the fixed handle at -2 and the other one 5 away, Aligned puts the
    // other at 5; without that step it would go to 2, a mirror image.
    Vector3 tangent = Point(middle) - Point(fixed);
    if (mode == Mode::Aligned)
        tangent = tangent.Normalized() * Distance(Point(middle), Point(enforced));
    Point(enforced) = Point(middle) + tangent;
}

void BezierSpline::SetControlPointMode(int index, Mode mode) {
    for (const int anchor : TiedAnchors(index))
        GroupOf(anchor).mode = mode;
    EnforceMode(index);
    CalcArcLengths();
}

void BezierSpline::SetControlPointSpace(int index, Space space) {
    for (const int anchor : TiedAnchors(index)) {
        // The points are converted while the group still names their old space; if that were set
        // first, GetControlPoint would convert nothing.
        for (int i = std::max(anchor - 1, 0); i <= std::min(anchor + 1, LastIndex()); ++i)
            Point(i) = GetControlPoint(i, space);
        GroupOf(anchor).space = space;
    }
    CalcArcLengths();
}

void BezierSpline::SetLoop(bool loop) {
    _loop = loop;
    if (!loop)
        return;
    _groups.back() = _groups.front();
    SetControlPoint(0, Point(0), GetControlPointSpace(0));
}

void BezierSpline::AddCurve(int index) {
    const int anchor = index / 3 * 3;
    const Vector3 from = Point(anchor);
    const Group group = GroupOf(anchor);
    // The handle that used to follow the old anchor now follows the new one, so the count stays at
    // 3k + 1.
    _points.insert(_points.begin() + anchor + 1, {from + Vector3(1, 1), from + Vector3(2, -1), from + Vector3(3, 0)});
    _groups.insert(_groups.begin() + anchor / 3 + 1, group);
    EnforceMode(anchor);
    if (_loop) {
        _points.back() = _points.front();
        _groups.back() = _groups.front();
        EnforceMode(0);
    }
    CalcArcLengths();
}

void BezierSpline::DeleteCurve(int index) {
    if (CurveCount() == 1)
        return;
    const int anchor = index / 3 * 3;
    const bool isFirst = anchor == 0;
    const bool isLast = anchor == LastIndex();
    if (!isFirst || _loop)
        GroupOf(isFirst ? LastIndex() : anchor - 3).mode = Mode::Free;
    if (!isLast || _loop)
        GroupOf(isLast ? 0 : anchor + 3).mode = Mode::Free;

    _groups.erase(_groups.begin() + anchor / 3);
    // Removes the anchor with its two handles: of 7 points, anchor 3 takes 2 to 4 with it. At the
    // ends the clamp shifts this to 0 to 2 and 4 to 6.
    const auto first = _points.begin() + std::clamp(anchor - 1, 0, LastIndex() - 2);
    _points.erase(first, first + 3);
    if (isFirst || isLast)
        SetLoop(_loop);
    CalcArcLengths();
}

void BezierSpline::SnapPoints(int snapPrecision) {
    Extensions::ExtensionMethods::Floor(_points, snapPrecision, Bind(this, &BezierSpline::EnforceMode));
    CalcArcLengths();
}

void BezierSpline::MoveSpline(Vector3 delta) {
    for (Vector3& point : _points)
        point += delta;
}

void BezierSpline::ReverseSpline() {
    std::ranges::reverse(_points);
    // Turned round with the points, so that each mode and space stays with its anchor.
    std::ranges::reverse(_groups);
    CalcArcLengths();
}

} // namespace Splines
