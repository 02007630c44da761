/*
 * Drives coroutines through a host component and counts their steps to show when they start, wait,
 * resume and end. Starting a routine runs it at once up to its first yield, which is why a
 * counting routine has already made one step before the first frame. A second probe, a weak
 * pointer to a value owned by the coroutine's frame, tells when that frame is freed. Routines are
 * waited for by yielding them to another routine.
 */
#include "engine/routines/Waits.h"
#include "engine/scene/Object.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using testing::ElementsAre;

class Routines : public Support::EngineTest {
protected:
    /// Counts its steps, doing something in each, for as long as it is let.
    Routine Count(Action each = {}) {
        const auto onFrame = std::make_shared<int>();
        frame = onFrame;
        while (true) {
            each();
            // Adds one, but by way of memory owned by the coroutine's frame, so that a frame freed
            // during the action would be touched here.
            steps += ++*onFrame > 0 ? 1 : 0;
            co_yield NextFrame;
        }
    }

    Routine After(Yielded wait) {
        co_yield wait;
        ++steps;
    }

    static Routine Nothing() { co_return; }

    Handle<Component> host = Object::Create("host").Add<Component>();
    int steps = 0;
    /// Expires with the counting routine's frame.
    std::weak_ptr<int> frame;
};

TEST_F(Routines, EveryYieldSuspendsEvenWhenItsWaitIsOver) {
    // A wait that is already over still costs one frame: an empty one, zero seconds, a routine
    // that ends at once and a condition that holds.
    for (const Yielded& wait :
         {Yielded(), Yielded(Seconds(0)), Yielded(Nothing()), Yielded(Until([] { return true; }))}) {
        steps = 0;
        host->StartRoutine(After(wait));
        EXPECT_EQ(steps, 0);
        Step();
        EXPECT_EQ(steps, 1);
    }
}

TEST_F(Routines, AParentResumesInTheFrameInWhichItsChildEnds) {
    host->StartRoutine(After(After(Seconds(1))));
    RunFrame(0.3);
    Time::SetScale(0);
    RunFrame(5);
    Time::SetScale(3);
    EXPECT_EQ(steps, 0);
    // Waits run on scaled time: 0.3, then nothing at scale 0, then 3 times 0.3, makes 1.2 of the 1
    // second needed. Child and parent both count in this frame.
    RunFrame(0.3);
    EXPECT_EQ(steps, 2);
}

TEST_F(Routines, OneThatDestroysItsObjectFinishesItsStepAndNoMore) {
    const Routine routine = host->StartRoutine(Count([&] {
        // The count is 1 after the start, so the object is destroyed in the first frame's step,
        // which still finishes and makes it 2.
        if (steps == 1)
            host->Owner().Destroy();
    }));
    Step(3);
    EXPECT_EQ(steps, 2);
    EXPECT_TRUE(routine.IsFinished() && frame.expired() && host.IsDestroyed());
}

TEST_F(Routines, OneThatStopsItselfKeepsItsFrameUntilItYields) {
    Routine routine;
    routine = Count([&] {
        // Clears the test's own handle while stopping, so that it doesn't keep the frame alive;
        // the code running in that frame must still be able to finish.
        std::exchange(routine, {}).Stop();
        EXPECT_FALSE(frame.expired());
    });
    host->StartRoutine(routine);
    Step(2);
    EXPECT_EQ(steps, 1);
    EXPECT_TRUE(frame.expired());
}

TEST_F(Routines, TheyOutliveADisabledComponentButNotAnInactiveObject) {
    host->StartRoutine(After(Count()));
    host->SetEnabled(false);
    Step();
    EXPECT_EQ(steps, 2);
    host->Owner().SetActive(false);
    // Deactivation ends the routines for good, so activating again resumes nothing.
    host->Owner().SetActive(true);
    Step(2);
    EXPECT_EQ(steps, 2);
    EXPECT_TRUE(frame.expired());
}

TEST_F(Routines, WaitingForOneThatRunsElsewhereNeitherStepsNorStopsIt) {
    const Routine counter = host->StartRoutine(Count());
    // Stopping a waiter leaves the routine that it waits for running. The counter goes from 1 to 2
    // in the next frame, not further, so the second waiter doesn't step it either.
    host->StartRoutine(After(counter)).Stop();
    const Routine waiter = host->StartRoutine(After(counter));
    Step();
    EXPECT_EQ(steps, 2);
    counter.Stop();
    Step();
    EXPECT_TRUE(waiter.IsFinished());
    EXPECT_EQ(steps, 3);
}

TEST_F(Routines, AThrowIsLoggedAndEndsOnlyThatRoutine) {
    host->StartRoutine(After(Count([] { throw Error("broken"); })));
    Step();
    // The throw comes before the child's own count; the one step is the parent's, resumed after
    // the child ended.
    EXPECT_EQ(steps, 1);
    EXPECT_THAT(log.Take(), ElementsAre("Error: broken"));
}

TEST_F(Routines, TheLastYieldedValueOutlastsTheRoutine) {
    const Routine routine = After(12.5);
    EXPECT_TRUE(routine.Step());
    EXPECT_FALSE(routine.Step());
    EXPECT_EQ(*routine.Current().AsTime(), 12.5);
}

} // namespace
