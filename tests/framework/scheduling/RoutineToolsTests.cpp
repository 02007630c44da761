/*
 * Checks the helpers around routines: delayed and repeated calls, work handed over by other
 * threads, restartable routines, custom waits and tasks that carry a result. Most steps raise one
 * shared counter when a call or a wait is over, and tests compare it after letting simulated time
 * pass, so its value tells how much has run by then.
 */
#include "engine/scene/Object.h"
#include "framework/routines/ActionInvoker.h"
#include "framework/routines/CustomWaits.h"
#include "framework/routines/EngineRoutineTask.h"
#include "framework/routines/MainThreadDispatcher.h"
#include "framework/routines/MainThreadInvoker.h"
#include "framework/routines/RestartableRoutine.h"
#include "packages/routine_runner/RoutineRunner.h"
#include "support/EngineTest.h"

#include <future>

namespace {

using Engine::Yielded;
namespace ActionInvoker = KVB::Extensions::ActionInvoker;

class RoutineTools : public Support::EngineTest {
protected:
    // The wait is taken by value, so it lives in the coroutine and survives the call that made it.
    Routine CountAfter(Yielded wait) {
        co_yield wait;
        ++count;
    }

    Engine::Component& host = Engine::Object::Create("Host").Add<Engine::Component>();
    int count = 0;
    Action increment = [this] { ++count; };
};

TEST_F(RoutineTools, InvokingAgainReplacesThePendingCall) {
    ActionInvoker::Invoke(host, increment, 1);
    // Host and action together identify a call, so this one takes the place of the first. Nothing
    // has run after 1.5 seconds, although the first was due at 1, and after 2.5 there is one call.
    ActionInvoker::Invoke(host, increment, 2);
    Wait(1.5);
    EXPECT_EQ(count, 0);
    Wait(1);
    EXPECT_EQ(count, 1);
    EXPECT_FALSE(ActionInvoker::IsInvoking(host, increment));
    EXPECT_EQ(log.Count("Overriding enumerator"), 1);

    Engine::Time::SetScale(0);
    // The last argument lets the calls go on while game time stands still. They come at 0 and 1
    // seconds, which takes the count from 1 to 3 before the cancellation.
    ActionInvoker::InvokeRepeating(host, increment, 0, 1, true);
    Wait(1.5);
    EXPECT_TRUE(ActionInvoker::IsInvoking(host, increment));
    ActionInvoker::CancelInvoke(host, increment);
    Wait(2);
    EXPECT_EQ(count, 3);
}

TEST_F(RoutineTools, WorkFromOtherThreadsRunsInLaterFrames) {
    KVB::MainThreadDispatcher::Initialize();
    auto& invoker = host.Owner().Add<KVB::MainThreadInvoker>();
    Step();
    // The thread is joined before the check, so the work has been handed over by then, and a count
    // of 0 proves that none of it ran on that thread.
    std::thread([&] {
        KVB::MainThreadDispatcher::InvokeOnMainThread(increment);
        KVB::MainThreadDispatcher::StartRoutineOnMainThread(CountAfter(NextFrame));
        invoker.InvokeOnMainThread(increment);
        invoker.InvokeOnMainThread(increment);
    }).join();
    EXPECT_EQ(count, 0);
    Step(2);
    EXPECT_EQ(count, 2);
    Wait(1);
    EXPECT_EQ(count, 4);
}

TEST_F(RoutineTools, ARestartableRoutineHasOneRunAtATime) {
    const auto runner = Routines::RoutineRunner::CreateRuntime("Runner");
    const auto make = [&] { return CountAfter(Seconds(1)); };
    for (KVB::RestartableRoutine routine :
         {KVB::RestartableRoutine(host, make), KVB::RestartableRoutine(*runner, make)}) {
        count = 0;
        // Starts at 0, 0.6 and 1.2 seconds. The second begins the wait of one second anew, so
        // nothing has ended at 1.2; the third leaves the run alone, so it ends at 1.6. Had the
        // third restarted it too, it would still be playing at 1.8.
        for (const bool restarts : {false, true, false}) {
            routine.StartRoutine(restarts);
            EXPECT_EQ(count, 0);
            Wait(0.6);
        }
        EXPECT_FALSE(routine.IsPlaying());
        Wait(2);
        EXPECT_EQ(count, 1);
    }
}

TEST_F(RoutineTools, CustomWaitsEndWhenTheyShould) {
    std::promise<void> promise;
    host.StartRoutine(CountAfter(KVB::WaitForFrames(3)));
    host.StartRoutine(CountAfter(WaitForGameTimeSeconds(10)));
    host.StartRoutine(CountAfter(WaitUntilUTCDateTime(clocks.UtcNow().AddHours(1))));
    host.StartRoutine(CountAfter(KVB::WaitForAsyncTask(promise.get_future().share())));
    // The third frame ends the wait for frames, 13 seconds in total end the 10 of game time, and
    // the long frame passes the hour on the UTC clock. The last wait holds until the promise is
    // kept.
    for (const auto& [seconds, ended] : {std::pair{1, 0}, {1, 0}, {1, 1}, {10, 2}, {3600, 3}}) {
        RunFrame(seconds);
        EXPECT_EQ(count, ended);
    }
    promise.set_value();
    Step();
    EXPECT_EQ(count, 4);
}

Routine Answer(bool fails) {
    co_yield NextFrame;
    // Of another type than the task's result, so an int task has to pass over it and take the 7.
    co_yield Yielded::Value(std::string("not yet"));
    if (fails)
        throw FormatError("no answer");
    co_yield Yielded::Value(7);
}

TEST_F(RoutineTools, ATaskKeepsItsResultOrItsError) {
    using Task = TALMOEngine::EngineRoutineTask<int>;
    const Task good(Answer(false), host);
    const Task bad(Answer(true), host);
    Task stopped(Answer(false), host);
    stopped.Stop();
    host.StartRoutine(CountAfter(good.YieldUntilDone()));
    Step(3);

    EXPECT_EQ(good.Value(), 7);
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(bad.IsDone() && !bad.Running());
    EXPECT_THROW(bad.Value(), FormatError);
    // Stopping is neither success nor failure: the task no longer runs, but it never counts as
    // done. A failed one does, and keeps its error until the value is asked for.
    EXPECT_FALSE(stopped.IsDone() || stopped.Running());
    EXPECT_THROW(Task(Answer(false), nullptr), NullReferenceError);
}

} // namespace
