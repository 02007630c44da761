/*
 * Carries out a runner's requests on the host's thread. The host never gets a started routine
 * itself but a wrapper that steps it, and `_routines` leads from one to the other, so stopping has
 * to end both. A scheduled action becomes a routine that waits and then calls it, recorded in
 * `_invokes`.
 */
#include "packages/routine_runner/RoutineRunner.h"

#include "base/Log.h"
#include "engine/routines/Waits.h"
#include "engine/scene/Object.h"

namespace Routines {
namespace {

/// Waits for time and for operations always take a frame; otherwise a loop around one could spin for ever.
bool IsCustomWaitThatIsOver(Engine::YieldInstruction* wait) {
    // A plain wait for the next frame has no instruction and is not over either. `KeepWaiting` is
    // asked last, and so only of custom waits.
    return wait && !dynamic_cast<Seconds*>(wait) && !dynamic_cast<RealSeconds*>(wait) &&
           !dynamic_cast<Engine::AsyncOperation*>(wait) && !wait->KeepWaiting();
}

// Steps on within the same frame while the routine's custom waits are already over, and passes the
// other waits to the host.
Routine Wrap(Routine routine) {
    while (routine.Step())
        if (!IsCustomWaitThatIsOver(routine.Current().AsInstruction()))
            co_yield routine.Current();
}

} // namespace

std::unique_ptr<RoutineRunner> RoutineRunner::CreateRuntime(std::string name) {
    if (IsInPlayMode())
        return CreateRuntime(Engine::Object::Create(std::move(name)));
    Log::Warning("The RoutineRunner will be Using a stub implementation, as we're not in play mode. If you want to run "
                 "the routines, use `CreateEditor` instead");
    return CreateStub();
}

std::unique_ptr<RoutineRunner> RoutineRunner::CreateRuntime(Engine::Object& object) {
    return std::make_unique<RoutineRunner>(object.Add<RoutineRunnerComponent>());
}

std::unique_ptr<RoutineRunner> RoutineRunner::CreateStub() {
    auto host = std::make_unique<RoutineRunnerStub>();
    auto runner = std::make_unique<RoutineRunner>(*host);
    runner->_idleHost = std::move(host);
    return runner;
}

bool RoutineRunner::IsInvoking(const Action& action) const {
    const auto found = _invokes.find(action);
    return found != _invokes.end() && !found->second.IsFinished();
}

void RoutineRunner::Post(std::string context, std::string url, Platform::HttpFields form,
                         WebRunnerCallbackType callback) {
    StartRoutine(Utilities::PostRoutine(std::move(context), std::move(url), std::move(form), std::move(callback)));
}

void RoutineRunner::SendWebRequest(std::string context, Platform::HttpRequest request, WebRequestCallback callback) {
    StartRoutine(Utilities::SendWebRequestRoutine(std::move(context), std::move(request), std::move(callback)));
}

void RoutineRunner::Start(const Routine& routine) {
    // Nothing removes a routine when it ends, so that happens here; an old entry would make the
    // start below fail.
    std::erase_if(_routines, [](const auto& entry) { return entry.second.IsFinished(); });
    const Routine wrapper = Wrap(routine);
    if (_routines.try_emplace(routine, wrapper).second)
        Host().RunRoutine(wrapper);
    else
        Log::Warning("Routine '{}' cannot be started, as it is already running.", routine.Identity());
}

void RoutineRunner::Stop(const Routine& routine) {
    const auto entry = _routines.extract(routine);
    if (!entry || entry.mapped().IsFinished()) {
        Log::Warning("Routine '{}' cannot be stopped, as it is not running.", routine.Identity());
        return;
    }
    // The host knows only the wrapper, so the routine inside it is stopped separately.
    Host().CancelRoutine(entry.mapped());
    routine.Stop();
}

void RoutineRunner::Schedule(const PendingInvoke& invoke) {
    if (IsInvoking(invoke.action)) {
        Log::Warning("Invoke '{:x}' cannot be started, as it is already running.", invoke.action.Hash());
        return;
    }
    const Routine routine = RunInvoke(invoke);
    _invokes.insert_or_assign(invoke.action, routine);
    Host().RunRoutine(routine);
}

void RoutineRunner::Cancel(const Action& action) {
    if (IsInvoking(action))
        Host().CancelRoutine(_invokes.extract(action).mapped());
    else
        Log::Warning("Invoke '{:x}' cannot be cancelled, as it is not running.", action.Hash());
}

// `Release` calls this after the host has let go of what it ran, which leaves the routines inside
// the wrappers to be stopped.
void RoutineRunner::Forget() {
    for (const auto& [routine, wrapper] : std::exchange(_routines, {}))
        routine.Stop();
    _invokes.clear();
}

void RoutineRunner::ReportUnusable(Operation operation) const {
    // In the order of `Operation`, where both kinds of invoke share a name. A new operation needs
    // its entry at the same place, or `at` throws.
    constexpr std::array Names{"StartRoutine", "StopRoutine", "InvokeInternal", "InvokeInternal", "CancelInvoke"};
    Log::Warning("IRoutineRunner is already destroyed when trying to {}",
                 Names.at(static_cast<std::size_t>(operation)));
}

// Takes the request by value, since the routine outlives the call that made it. A time of 2 and a
// rate of 3 call the action after about 2, 5 and 8 seconds, until it is cancelled.
Routine RoutineRunner::RunInvoke(PendingInvoke invoke) {
    co_yield Utilities::WaitFor(invoke.time, invoke.realTime);
    while (invoke.repeatRate) {
        invoke.action();
        co_yield Utilities::WaitFor(*invoke.repeatRate, invoke.realTime);
    }
    // Removed before the call, so that the action can schedule itself again without being refused
    // as already running.
    _invokes.erase(invoke.action);
    invoke.action();
}

} // namespace Routines
