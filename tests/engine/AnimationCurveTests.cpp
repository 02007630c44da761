/*
 * Checks that a curve passes smoothly through its keys and repeats, mirrors or holds its values
 * outside them.
 */
#include "engine/AnimationCurve.h"

#include <gtest/gtest.h>

using Engine::AnimationCurve;

namespace {

TEST(AnimationCurve, MeetsItsKeysWithTheirSlopes) {
    // The keys of t squared, out of order and unevenly spaced.
    const AnimationCurve square({{3, 9, 6, 6}, {0, 0, 0, 0}, {1, 1, 2, 2}});
    // With slopes of 2t at the keys, cubic pieces reproduce the parabola exactly, so points
    // between the keys can be checked too.
    for (const float t : {0.0f, 0.5f, 1.0f, 1.7f, 3.0f})
        EXPECT_FLOAT_EQ(square.Evaluate(t), t * t);
}

TEST(AnimationCurve, WrapsOnBothSidesOfItsKeys) {
    using enum AnimationCurve::WrapMode;
    // The line climbs 4 per unit from time 1 to 3. Time 0.5 loops to 2.5, giving 6, and mirrors to
    // 1.5, giving 2; at 3.5 it is the other way round.
    for (const auto& [mode, before, after] : {std::tuple(Clamp, 0, 8), {Loop, 6, 2}, {PingPong, 2, 6}}) {
        AnimationCurve curve = AnimationCurve::Linear(1, 0, 3, 8);
        curve.SetWrapModes(mode, mode);
        EXPECT_EQ(curve.Evaluate(0.5f), before);
        EXPECT_EQ(curve.Evaluate(3), 8);
        EXPECT_EQ(curve.Evaluate(3.5f), after);
    }
}

} // namespace
