/*
 * Checks in which order a scheduler resumes its routines and what stopping, lost owners and
 * exceptions do to them and to those waiting for them. After makes a routine that adds a letter to
 * the shared trace once its wait ends, and Pass runs one frame, returns the trace and clears it,
 * so a string like "c12" shows who resumed in that frame and in which order. The last test runs
 * the same statements through two drivers with different clocks.
 */
#include "framework/scheduling/CoYield.h"
#include "framework/scheduling/EngineScheduler.h"
#include "framework/scheduling/TALMOScheduler.h"
#include "framework/scheduling/Wait.h"
#include "framework/time/Timing.h"
#include "support/EngineTest.h"

namespace {

using namespace TALMO::Scheduling;
using Engine::Yielded;
using testing::ElementsAre;
using testing::HasSubstr;

// Ends when a test sets the flag, so the moment does not depend on time.
struct Operation final : Engine::AsyncOperation {
    bool IsDone() const override { return isDone; }
    bool isDone = false;
};

class SchedulerTest : public Support::EngineTest {
protected:
    /// Notes its name once its wait is over.
    Routine After(Yielded wait, char name) {
        co_yield wait;
        trace += name;
    }
    Routine Start(Yielded wait, char name) { return scheduler.StartRoutine(After(std::move(wait), name)); }
    std::string Pass(double seconds = 0.01) {
        RunFrame(seconds);
        return std::exchange(trace, {});
    }

    Scheduler& scheduler = Engine::Object::Create("Scheduler").Add<Scheduler>();
    std::string trace;
};

TEST_F(SchedulerTest, APassGoesByWhatIsAwaitedAndThenByAge) {
    const auto operation = std::make_shared<Operation>();
    // Started out of order on purpose; the letters give the order expected. Next-frame waits come
    // first, then a plain value, then times by when they are due, with NaN and -1 ahead of 1. Of
    // two equal times the older goes first, so e comes before f.
    const Routine late = Start(5.0, 'z');
    Start(1.0, 'e');
    Start(1.0, 'f');
    Start(-1.0, 'd');
    Start(std::nan(""), 'c');
    Start(operation, 'y');
    Start(Yielded::Value(1), 'b');
    Start(NextFrame, 'a');
    Timing::GameTime();

    EXPECT_EQ(Pass(2), "abcdef");
    EXPECT_NEAR(Scheduler::TimeLeft(late), 3, 1e-6);
    operation->isDone = true;
    Away(3600);
    EXPECT_EQ(trace, "yz");
}

TEST_F(SchedulerTest, ParentsResumeInThePassInWhichTheirChildEnds) {
    // Not started by itself: the first parent that awaits it sets it going. The parent then counts
    // as waiting and not as running, and starting the child by hand is refused.
    const Routine child = After(NextFrame, 'c');
    const Routine parent = Start(child, '1');
    Start(child, '2');
    EXPECT_TRUE(scheduler.IsRunning(child));
    EXPECT_FALSE(scheduler.IsRunning(parent));
    EXPECT_THROW(scheduler.StartRoutine(child), SchedulerException);
    EXPECT_EQ(Pass(), "c12");
    EXPECT_THAT(log.Take(), testing::IsEmpty());

    // A child that was started alone can still be awaited, but this is reported.
    Start(Start(NextFrame, 'c'), 'p');
    EXPECT_EQ(Pass(), "cp");
    EXPECT_THAT(log.Take(), ElementsAre("Child routine was already running, but it had no parent routines!"));
}

TEST_F(SchedulerTest, StoppingTakesDownAChildThatNobodyElseAwaits) {
    const Routine shared = After(1.0, 's');
    const Routine lone = After(shared, 'l');
    const Routine middle = After(lone, 'm');
    Start(middle, 't');
    Start(shared, 'o');

    // The chain is t, middle, lone, shared. Nobody else awaits lone, so it ends with middle;
    // shared is also awaited by o and goes on. The stopped routines leave no letters, and t
    // resumes in the next pass as if its child had ended.
    scheduler.StopRoutine(middle);
    EXPECT_TRUE(lone.IsFinished());
    EXPECT_EQ(trace, "");
    EXPECT_EQ(Pass(), "t");
    EXPECT_EQ(Pass(2), "so");
    scheduler.StopRoutine(middle);
    EXPECT_THAT(log.Take(), ElementsAre("Unable to find routine in _parents"));
}

// Has no end of its own, so it must be stopped or broken off by an exception in its action.
Routine Repeat(Action action) {
    for (;;) {
        co_yield NextFrame;
        action();
    }
}

TEST_F(SchedulerTest, ARoutineStoppedDuringAPassOrItsOwnStepStaysStopped) {
    // Declared first because the action refers to both handles, which are assigned before it runs
    // in a later frame.
    Routine stopper;
    Routine victim;
    stopper = scheduler.StartRoutine(Repeat([&] {
        trace += 's';
        // The victim is due in this same pass but must not resume any more. The stopper then stops
        // itself in its own step, which still wakes p, the routine awaiting it.
        scheduler.StopRoutine(victim);
        scheduler.StopRoutine(stopper);
    }));
    victim = Start(NextFrame, 'v');
    Start(stopper, 'p');
    Step(3);
    EXPECT_EQ(trace, "sp");
}

TEST_F(SchedulerTest, RoutinesEndWithTheirOwner) {
    Engine::Object& tidy = Engine::Object::Create("Tidy");
    Engine::Object& careless = Engine::Object::Create("Town").AddChild("Careless");
    for (Engine::Object* owner : {&tidy, &careless}) {
        scheduler.StartRoutine(After(After(1.0, 'c'), 'p'), owner);
        owner->Destroy();
    }
    Start(1.0, 'x');
    // The scheduler is told about tidy's end but not about the other owner's, so just the latter
    // is reported, by name, path and source file. The routine without an owner goes on.
    scheduler.DestroyedOwner(tidy);
    EXPECT_EQ(Pass(), "");
    EXPECT_EQ(Pass(2), "x");
    const auto report = AllOf(HasSubstr("(Careless)"), HasSubstr("Town/Careless: "), HasSubstr("SchedulerTests.cpp"));
    EXPECT_THAT(log.Take(), ElementsAre(report, report));
}

TEST_F(SchedulerTest, AnExceptionEndsItsRoutineAndThePass) {
    Start(Repeat([] { throw FormatError("broken step"); }), 'p');
    // Due in the same frame as the failing step, but the exception ends the pass before its turn,
    // so it comes in the next one. There p also resumes, since its child has ended.
    Start(NextFrame, 'b');
    EXPECT_EQ(Pass(), "");
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("broken step")));
    EXPECT_EQ(Pass(), "bp");
}

TEST_F(SchedulerTest, ReadyMadeWaits) {
    namespace Wait = TALMOEngine::Wait;
    bool isReady = false;
    // At 60 game seconds to the real second, a game minute lasts 1 second, the delay of 30 half a
    // second, and the interval of 600 ten seconds.
    Timing::SetGameScale(60);
    Start(Wait::Frames(0), '0');
    Start(Wait::Frames(3), '3');
    Start(Wait::GameMinutes(1), 'm');
    Start(Wait::UnscaledSeconds(2), 'u');
    // The condition holds from early on but is looked at once per interval, so r comes after ten
    // seconds and not at once.
    Start(Wait::UntilTrue([&] { return isReady; }, 600), 'r');
    scheduler.ExecuteNextFrame([&] { trace += 'n'; });
    scheduler.ExecuteDelayed([&] { trace += 'd'; }, 30);
    scheduler.StopRoutine(scheduler.ExecuteDelayed([&] { trace += 'x'; }, 30));
    isReady = true;

    // A wait of zero frames is over within the start itself, before any pass.
    EXPECT_EQ(std::exchange(trace, {}), "0");
    for (const auto& [seconds, woken] :
         {std::pair{0.01, "n"}, {0.01, ""}, {0.01, "3"}, {1.0, "dm"}, {1.0, "u"}, {9.0, "r"}})
        EXPECT_EQ(Pass(seconds), woken);
}

TEST_F(SchedulerTest, BothSchedulersRunTheSameStatements) {
    TALMOScheduler onGameClock([] { return Scheduler::Instance(); });
    EngineScheduler onEngine;
    for (IScheduler* driver : std::initializer_list<IScheduler*>{&onGameClock, &onEngine}) {
        const auto first = driver->StartRoutine(After(CoYield::On(After(NextFrame, 'a')), 'b'));
        const auto second = driver->StartRoutine(After(YieldOf(first), 'c'));
        driver->StartRoutine(After(CoYield::NextFrame(), 'x'))->Stop();
        EXPECT_TRUE(second->IsRunning());
        Step(4);
        EXPECT_EQ(std::exchange(trace, {}), "abc");
        EXPECT_FALSE(second->IsRunning());
    }

    // This driver takes a moment on the game clock, while the other takes a duration in seconds.
    // Hence the current time is added here and not below.
    onGameClock.StartRoutine(After(CoYield::On(Timing::GameTime() + 1), 'g'));
    onEngine.StartRoutine(After(CoYield::On(0.5f), 'e'));
    Wait(0.4);
    EXPECT_EQ(trace, "");
    Wait(1);
    EXPECT_EQ(trace, "eg");
    EXPECT_THROW(CoReturn::Result(1).EngineYieldable(), SchedulerException);
}

} // namespace
