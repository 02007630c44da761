/*
 * Sends actions and routines from any thread to one runner that lasts for the whole program.
 */
#include "framework/routines/MainThreadDispatcher.h"

#include "base/Immortal.h"
#include "framework/routines/RoutineRunner.h"

namespace KVB::MainThreadDispatcher {
namespace {

// The first call creates the runner and its object, so Initialize must make that call on the main
// thread.
RoutineRunner& Runner() {
    static Immortal<RoutineRunner> runner("MainThreadDispatcher");
    return *runner;
}

} // namespace

void Initialize() {
    Runner();
}

void InvokeOnMainThread(Action action) {
    Runner().Invoke(std::move(action), 0);
}

void StartRoutineOnMainThread(Routine routine) {
    Runner().StartRoutine(std::move(routine));
}

} // namespace KVB::MainThreadDispatcher
