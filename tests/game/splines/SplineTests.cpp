/*
 * Checks the Bezier splines, their combination into one path, and the named vector lists, mostly
 * on straight lines where positions can be worked out by hand. A line of 3n + 1 control points
 * makes n curves, with anchors at every third index and two handles between them. Points are read
 * by curve parameter or by share of the length, and the two differ as soon as the curves are of
 * unequal length.
 */
#include "game/world/splines/CombinedBezierSpline.h"
#include "game/world/splines/Flooring.h"
#include "game/world/splines/VectorList.h"
#include "support/EngineTest.h"

namespace {

using namespace Splines;
using Mode = BezierControlPointMode;
using Space = BezierPointSpace;
using SplineTest = Support::EngineTest;

// The expected values may be int or double, hence the casts. A point counts as equal when it lies
// within a thousandth of a unit.
MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "which is " << arg.x << ", " << arg.y;
    return Distance(arg, Vector3(static_cast<float>(x), static_cast<float>(y))) < 1e-3f;
}

/// Straight along x, through control points at these distances.
BezierSpline& Line(std::vector<float> xs) {
    std::vector<Vector3> points;
    points.reserve(xs.size());
    for (const float x : xs)
        points.emplace_back(x, 0.0f);
    return Engine::Object::Create("Spline").Add<BezierSpline>(points);
}

TEST_F(SplineTest, SamplesByParameterOrByLengthInTheWorld) {
    BezierSpline& spline = Line({0, 1, 2, 3, 5, 7, 9});
    EXPECT_NEAR(spline.ArcLength(), 9, 1e-3);
    // Half the parameter is the joint of the two curves, at 3. Half the length of 9 is 4.5.
    // Parameters outside 0 to 1 are clamped to the ends.
    EXPECT_THAT(spline.GetPoint(0.5f), IsAt(3, 0));
    EXPECT_THAT(spline.GetUniformPoint(0.5f), IsAt(4.5, 0));
    EXPECT_THAT(spline.GetPoint(2), IsAt(9, 0));
    EXPECT_THAT(spline.GetUniformPoint(-1), IsAt(0, 0));

    // Turned by 90 degrees and moved to x = 10, a local point (d, 0) lies at (10, d) in the world.
    spline.Owner().SetPosition({10, 0});
    spline.Owner().SetLocalRotation(90);
    // The space is set on anchor 6, but its handle 5 is then read in world space too.
    spline.SetControlPointSpace(6, Space::World);
    EXPECT_THAT(spline.GetControlPoint(5), IsAt(10, 7));
    EXPECT_THAT(spline.GetUniformPoint(1), IsAt(10, 9));
    // The speed at the start is three times the first handle's offset, 3 * (1, 0), turned with the
    // object but not moved with it.
    EXPECT_THAT(spline.GetVelocity(0), IsAt(0, 3));
    EXPECT_THROW(Line({0, 1, 2}), ArgumentError);
}

TEST_F(SplineTest, HandlesFollowTheirAnchorAndItsMode) {
    BezierSpline& spline = Line({0, 1, 2, 3, 5, 7, 9});
    spline.SetControlPointMode(3, Mode::Aligned);
    // Moving the anchor up by one carries its handles along, to (2, 1) and (5, 1).
    spline.SetControlPoint(3, {3, 1}, Space::Local);
    // Handle 2 now lies one below the anchor. Aligned, handle 4 turns to the opposite side but
    // keeps its distance of 2: (3, 1 + 2).
    spline.SetControlPoint(2, {3, 0}, Space::Local);
    EXPECT_THAT(spline.GetControlPoint(4), IsAt(3, 3));
    // Handles 3's neighbours share its mode, so setting it on 4 counts for the anchor. Mirrored,
    // handle 2 becomes 2 * (3, 1) - (3, 3) = (3, -1).
    spline.SetControlPointMode(4, Mode::Mirrored);
    EXPECT_THAT(spline.GetControlPoint(2), IsAt(3, -1));

    spline.SetLoop(true);
    spline.SetControlPointMode(0, Mode::Mirrored);
    spline.SetControlPoint(1, {0, 2}, Space::Local);
    // In a loop the first and last points are one anchor. Point 0 follows to (1, 0), and handle 5,
    // mirrored to (0, -2) before, moves along to (1, -2).
    spline.SetControlPoint(6, {1, 0}, Space::Local);
    EXPECT_THAT(spline.GetControlPoint(0), IsAt(1, 0));
    EXPECT_THAT(spline.GetControlPoint(5), IsAt(1, -2));
}

TEST_F(SplineTest, CurvesComeAndGoButTheLastOneStays) {
    // Adding a curve puts a new anchor at 3, between 0 and 30. Deleting one of the three anchors
    // leaves a single curve between the other two, and the second deletion must then do nothing.
    for (const auto& [deleted, first, last] : {std::tuple{0, 3, 30}, {3, 0, 30}, {6, 0, 3}}) {
        BezierSpline& spline = Line({0, 10, 20, 30});
        spline.AddCurve(0);
        ASSERT_EQ(spline.ControlPointCount(), 7);
        spline.DeleteCurve(deleted);
        spline.DeleteCurve(0);
        spline.ReverseSpline();
        EXPECT_THAT(spline.GetPoint(1), IsAt(first, 0));
        EXPECT_THAT(spline.GetPoint(0), IsAt(last, 0));
    }
}

TEST_F(SplineTest, ACombinedSplineFollowsChangesToItsParts) {
    BezierSpline& first = Line({0, 1, 2, 3.7f});
    const CombinedBezierSpline combined({first, Line({10, 13, 16, 19})});
    // Snapping takes 3.7 down to 3, so the parts are 3 and 9 long. An eighth of 12 is 1.5; half is
    // 6, which is 3 into the second part. The gap between the parts has no length.
    first.SnapPoints(0);
    EXPECT_THAT(combined.GetUniformPoint(0.125f), IsAt(1.5, 0));
    EXPECT_THAT(combined.GetUniformPoint(0.5f), IsAt(13, 0));
    // Not a number matches no part of the path. That is logged, not thrown.
    combined.CalcInterpolantAtT(std::nanf(""));
    EXPECT_THAT(log.Take(), testing::ElementsAre(testing::HasSubstr("Cannot find ArcLength")));
}

struct Place final : NamedVector<Vector3> {
    void SnapVector(int digits) override { Vector = Extensions::ExtensionMethods::Floor(Vector, digits); }
};

struct Places final : NamedVectorList<Place, Vector3> {
    using NamedVectorList::NamedVectorList;
    Vector3 ConvertVectorToVector3(Vector3 vector) const override { return vector; }
    Vector3 ConvertVector3ToVector(Vector3 vector) const override { return vector; }
    // The place is passed by value, so the copy is changed and returned, and the caller's place
    // stays as it was.
    Place SnapVector(Place place, int digits) const override { return place.SnapVector(digits), place; }
    Place MoveVector(Place place, Vector3 delta) const override { return place.Vector += delta, place; }
};

TEST_F(SplineTest, NamedVectorsAreFoundByExactName) {
    Places places(std::vector<Place>(2));
    // An index past the two starting places is accepted, and the entry can be found by its name
    // afterwards.
    places.SetVector(9, "quay", {1.26f, -1.26f});
    places.SetVector("Quay", {});
    places.MoveVectors({1, 0});
    // From (2.26, -1.26) to one digit, rounding down: -1.26 becomes -1.3, where cutting off digits
    // would give -1.2.
    places.SnapVectors(1);
    EXPECT_THAT(places.GetVector("quay"), IsAt(2.2, -1.3));
    EXPECT_THAT(log.Take(), testing::ElementsAre("Named Vector 'Quay' does not exist."));
}

} // namespace
