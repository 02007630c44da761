#pragma once

#include "base/Event.h"
#include "engine/scene/Object.h"

namespace Splines {

/// How the two handles of an anchor are tied: not at all, on one line, or also equally long.
enum class BezierControlPointMode { Free, Aligned, Mirrored };
/// Relative to the spline's object, or to the world.
enum class BezierPointSpace { Local, World };

/// A chain of cubic Bezier curves. Its control points run anchor, handle, handle, anchor and so on; an anchor and its
/// handles are a group, which shares a mode and a space.
class BezierSpline final : public Engine::Component {
public:
    using Mode = BezierControlPointMode;
    using Space = BezierPointSpace;

    /// Throws unless there are 3k + 1 points for k curves, one at least.
    explicit BezierSpline(std::vector<Vector3> points, Space space = Space::Local);

    // In the world, at a curve parameter from 0 to 1, of which each curve has an equal share.

    Vector3 GetPoint(float t) const;
    Vector3 GetVelocity(float t) const;
    Vector3 GetDirection(float t) const { return GetVelocity(t).Normalized(); }

    // The same at a fraction of the length.

    Vector3 GetUniformPoint(float t) const { return GetPoint(CalcNonUniformInterpolant(t)); }
    Vector3 GetUniformVelocity(float t) const { return GetVelocity(CalcNonUniformInterpolant(t)); }
    Vector3 GetUniformDirection(float t) const { return GetDirection(CalcNonUniformInterpolant(t)); }
    /// From a fraction of the length to the curve parameter.
    float CalcNonUniformInterpolant(float fraction) const;

    float ArcLength() const { return _arcLengths.back(); }
    /// The part of a curve that is taken for straight when measuring.
    float ArcLengthPrecision() const { return _arcLengthPrecision; }
    void SetArcLengthPrecision(float precision);
    Event<BezierSpline&> ArcLengthChanged;

    int ControlPointCount() const { return static_cast<int>(_points.size()); }
    int CurveCount() const { return ControlPointCount() / 3; }
    /// In its own space.
    Vector3 GetControlPoint(int index) const { return _points.at(static_cast<std::size_t>(index)); }
    Vector3 GetControlPoint(int index, Space space) const;
    Mode GetControlPointMode(int index) const { return GroupOf(index).mode; }
    Space GetControlPointSpace(int index) const { return GroupOf(index).space; }
    bool Loop() const { return _loop; }

    /// An anchor takes its handles along.
    void SetControlPoint(int index, Vector3 point, Space space);
    void SetControlPointMode(int index, Mode mode);
    void SetControlPointSpace(int index, Space space);
    /// A loop ties the last anchor to the first.
    void SetLoop(bool loop);
    /// These two work on the anchor at or before `index`. The last curve cannot be deleted.
    void AddCurve(int index);
    void DeleteCurve(int index);
    /// Down to that many decimals.
    void SnapPoints(int snapPrecision);
    void MoveSpline(Vector3 delta);
    void ReverseSpline();

private:
    struct Group {
        Mode mode;
        Space space;
    };

    struct Curve {
        std::array<Vector3, 4> points;
        float t;
    };

    void OnCreate() override { CalcArcLengths(); }

    int LastIndex() const { return ControlPointCount() - 1; }
    Vector3& Point(int index) { return _points.at(static_cast<std::size_t>(index)); }
    const Group& GroupOf(int index) const { return _groups.at(static_cast<std::size_t>(index + 1) / 3); }
    Group& GroupOf(int index) { return _groups.at(static_cast<std::size_t>(index + 1) / 3); }
    /// The anchor of a control point's group, and on a loop the one that is tied to it.
    std::vector<int> TiedAnchors(int index) const;

    Vector3 Convert(Vector3 point, Space from, Space to) const;
    Curve CurveAt(float t) const;
    void EnforceMode(int index);
    void CalcArcLengths();

    std::vector<Vector3> _points;
    std::vector<Group> _groups;
    bool _loop = false;
    float _arcLengthPrecision = 0.01f;
    /// The length so far, at evenly spaced curve parameters.
    std::vector<float> _arcLengths{0};
};

} // namespace Splines
