/*
 * Records each value that a tween shows, and its end, to check values exactly. A second argument
 * to TweenTo is the goal when an integer, with the first as start, but the duration when a float.
 */
#include "framework/tweening/TweenHelper.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

struct Counter final : TweenHelper {
    using TweenHelper::TweenHelper;
    void OnCreate() override {
        FinishedTweeningEvent += [this] { shown.push_back("finished"); };
    }
    void UpdateValue(Decimal value) override { shown.push_back(value.Round().ToString()); }

    std::vector<std::string> shown;
};

using TweenHelperTest = Support::EngineTest;

TEST_F(TweenHelperTest, ANewGoalGoesOnFromTheValueShownAndIsReachedExactly) {
    auto& counter = Object::Create("Counter").Add<Counter>(0.25f, AnimationCurve::Linear());
    RunFrame(0.125);
    // From 100 to 0, so half of the 0.25 seconds shows 50. The next goal starts there: halfway
    // lies 4500000000000000050, a number too fine for a double.
    counter.TweenTo(100, 0);
    RunFrame(0.125);
    counter.TweenTo(Decimal(9'000'000'000'000'000'050));
    for (const double seconds : {0.125, 0.2, 0.125})
        RunFrame(seconds);
    EXPECT_THAT(counter.shown, testing::ElementsAre("50", "4500000000000000050", "9000000000000000050", "finished"));
}

TEST_F(TweenHelperTest, WithoutTimeItFinishesWithinTheCall) {
    auto& counter = Object::Create("Counter").Add<Counter>();
    counter.TweenTo(1, 2);
    counter.TweenTo(7, 0.0f);
    EXPECT_THAT(counter.shown, testing::ElementsAre("7", "finished"));
    EXPECT_FALSE(counter.Running());
    EXPECT_EQ(counter.CurrentValue(), 7);
}

TEST_F(TweenHelperTest, ABrokenCurveShowsTheGoal) {
    auto& counter = Object::Create("Counter").Add<Counter>(2, AnimationCurve::Constant(std::nanf("")));
    counter.TweenTo(1, 9);
    // The curve gives no usable number, so the goal appears early, yet the tween has not finished.
    RunFrame(0.125);
    EXPECT_THAT(counter.shown, testing::ElementsAre("9"));
    EXPECT_THAT(log.Take(), testing::ElementsAre("TweenHelper CurveResult is NaN after evaluating 0.125 / 2"));
}

} // namespace
