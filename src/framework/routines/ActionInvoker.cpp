/*
 * Wraps an action in a routine that waits and then calls it, and remembers the routine under the
 * action in one map shared by all components. The invoking functions go through Start, which
 * sweeps the map, replaces an older routine for the same action and starts the new one. The map
 * has no lock, so calls must come from one thread.
 */
#include "framework/routines/ActionInvoker.h"

#include "base/Immortal.h"
#include "base/Log.h"
#include "packages/routine_runner/Utilities.h"

#include <unordered_map>

namespace KVB::Extensions::ActionInvoker {
namespace {

using Routines::Utilities::WaitFor;

std::unordered_map<Action, Routine>& Pending() {
    static Immortal<std::unordered_map<Action, Routine>> pending;
    return *pending;
}

/// Owners need not cancel, so what they leave behind is swept out whenever the map has doubled.
void Sweep() {
    static std::size_t limit = 0;
    if (Pending().size() <= limit)
        return;
    std::erase_if(Pending(), [](const auto& entry) { return !entry.first.IsAlive(); });
    // With 10 entries left the limit becomes 20, so the next sweep comes once the map holds 21.
    // The cost is thus spread over many calls.
    limit = Pending().size() * 2;
}

// Takes its parameters by value, because the routine runs on after the caller's arguments are
// gone.
Routine CallOnce(Action action, Engine::Yielded wait) {
    co_yield wait;
    // Must come before the call: if the action invokes itself again, a later erase would remove
    // that new entry.
    Pending().erase(action);
    action();
}

Routine CallRepeatedly(Action action, float time, float repeatRate, bool realtime) {
    co_yield WaitFor(time, realtime);
    // Checked before each call, so repetition ends by itself once the action's owner is gone.
    while (action.IsAlive()) {
        action();
        co_yield WaitFor(repeatRate, realtime);
    }
}

void Start(Engine::Component& behaviour, const Action& action, const Routine& routine) {
    Sweep();
    // For a new action the map supplies an empty routine, which skips the warning. The new routine
    // is recorded before the old one is stopped.
    if (const Routine old = std::exchange(Pending()[action], routine)) {
        Log::Warning("[ActionInvoker] Overriding enumerator for action '{:x}'.", action.Hash());
        old.Stop();
    }
    behaviour.StartRoutine(routine);
}

} // namespace

void Invoke(Engine::Component& behaviour, const Action& action, float time, bool realtime) {
    Start(behaviour, action, CallOnce(action, WaitFor(time, realtime)));
}

void InvokeNextFrame(Engine::Component& behaviour, const Action& action) {
    Start(behaviour, action, CallOnce(action, NextFrame));
}

void InvokeRepeating(Engine::Component& behaviour, const Action& action, float time, float repeatRate, bool realtime) {
    Start(behaviour, action, CallRepeatedly(action, time, repeatRate, realtime));
}

bool IsInvoking(const Engine::Component& /*behaviour*/, const Action& action) {
    return Pending().contains(action);
}

void CancelInvoke(const Engine::Component& /*behaviour*/, const Action& action) {
    // Taken out of the map before it is stopped. An action that is not pending is ignored.
    if (const auto entry = Pending().extract(action))
        entry.mapped().Stop();
}

} // namespace KVB::Extensions::ActionInvoker
