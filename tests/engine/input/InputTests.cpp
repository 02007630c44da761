/*
 * Posts platform events in one batch and then steps frame by frame to see how they are spread out.
 * An event that would hide an earlier one, such as a release after its press, is held back for a
 * later frame together with what follows it. The tests therefore depend on the number of steps
 * between the checks.
 */
#include "engine/input/Input.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using namespace Platform::Events;
using Input::TouchPhase;
using InputTest = Support::EngineTest;

TEST_F(InputTest, ATapWithinOneFrameIsSeenGoingDownAndThenUpWhereItHappened) {
    Post(MouseButton{{100, 20}, true});
    Post(MouseButton{{110, 20}, false});
    Post(MouseMoved{{500, 500}});

    Step();
    EXPECT_TRUE(Input::Mouse().wasPressed && Input::Mouse().isHeld && !Input::Mouse().wasReleased);
    // Events count y downwards and the engine upwards, in a window 720 high: 720 - 20 = 700.
    EXPECT_EQ(Input::Mouse().position, Vector2(100, 700));
    Step();
    EXPECT_TRUE(Input::Mouse().wasReleased && !Input::Mouse().isHeld && !Input::Mouse().wasPressed);
    EXPECT_EQ(Input::Mouse().position, Vector2(110, 700));
    Step();
    EXPECT_FALSE(Input::Mouse().wasReleased);
    EXPECT_EQ(Input::Mouse().position, Vector2(500, 220));
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(InputTest, EachFingerGoesThroughItsPhasesAndLeavesTheMouseAlone) {
    // Each call steps one frame, so the three calls below read three successive frames.
    const auto phases = [this] {
        Step();
        std::map<int, TouchPhase> seen;
        for (const Input::Touch& touch : Input::Touches())
            seen[touch.finger] = touch.phase;
        EXPECT_FALSE(Input::Mouse().isHeld);
        return seen;
    };
    using Phases = std::map<int, TouchPhase>;
    Post(Touch{1, TouchPhase::Began, {10, 10}});
    Post(Touch{2, TouchPhase::Began, {50, 10}});
    Post(Touch{1, TouchPhase::Ended, {10, 10}});
    // A finger that never began is ignored.
    Post(Touch{3, TouchPhase::Moved, {0, 0}});

    EXPECT_EQ(phases(), (Phases{{1, TouchPhase::Began}, {2, TouchPhase::Began}}));
    EXPECT_EQ(phases(), (Phases{{1, TouchPhase::Ended}, {2, TouchPhase::Stationary}}));
    EXPECT_EQ(phases(), (Phases{{2, TouchPhase::Stationary}}));
}

TEST_F(InputTest, EachPressOfTheBackKeyIsConsumedOnceAndOnlyInItsFrame) {
    for (int i = 0; i < 3; ++i)
        Post(KeyPressed{Input::Key::Back});

    for (int i = 0; i < 2; ++i) {
        Step();
        EXPECT_TRUE(Input::ConsumeBack());
        EXPECT_FALSE(Input::ConsumeBack());
    }
    // The third press arrives in the first of these frames and is gone by the second, as nobody
    // consumed it.
    Step(2);
    EXPECT_FALSE(Input::ConsumeBack());
}

} // namespace
