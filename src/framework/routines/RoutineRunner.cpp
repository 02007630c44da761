/*
 * Carries out the work that RunnerBase hands over: routines go to the attached host and actions go
 * to ActionInvoker on the same component. A set of started routines guards against starting one
 * twice or stopping one that is not running.
 */
#include "framework/routines/RoutineRunner.h"

#include "base/Log.h"
#include "engine/scene/Object.h"
#include "framework/routines/ActionInvoker.h"

namespace KVB {

RoutineRunner::RoutineRunner(std::string name) {
    // Outside play mode no object is made and nothing is attached, so the component handle stays
    // empty.
    if (!IsInPlayMode())
        return;
    _component = Engine::Object::Create(std::move(name)).Add<Routines::RoutineRunnerComponent>();
    Attach(_component);
}

void RoutineRunner::SendWebRequest(Platform::HttpRequest request, Routines::WebRequestCallback callback) {
    StartRoutine(Routines::Utilities::SendWebRequestRoutine({}, std::move(request), std::move(callback)));
}

void RoutineRunner::Start(const Routine& routine) {
    // Finished routines are dropped at each start, which keeps the set from growing without end.
    std::erase_if(_routines, std::mem_fn(&Routine::IsFinished));
    if (_routines.insert(routine).second)
        Host().RunRoutine(routine);
    else
        Log::Warning("Routine '{}' already started. Cannot start again.", routine.Identity());
}

void RoutineRunner::Stop(const Routine& routine) {
    // The entry is removed even if the routine has finished, but then there is nothing to cancel
    // and the warning is logged.
    if (_routines.erase(routine) > 0 && !routine.IsFinished())
        Host().CancelRoutine(routine);
    else
        Log::Warning("Routine '{}' didn't start. Cannot stop it.", routine.Identity());
}

void RoutineRunner::Schedule(const PendingInvoke& invoke) {
    // Tests whether a rate was given, not its value, so a rate of 0 still repeats.
    if (invoke.repeatRate)
        Extensions::ActionInvoker::InvokeRepeating(*_component, invoke.action, invoke.time, *invoke.repeatRate,
                                                   invoke.realTime);
    else
        Extensions::ActionInvoker::Invoke(*_component, invoke.action, invoke.time, invoke.realTime);
}

void RoutineRunner::Cancel(const Action& action) {
    Extensions::ActionInvoker::CancelInvoke(*_component, action);
}

// Only these three operations are reported; others on an unusable runner pass silently.
void RoutineRunner::ReportUnusable(Operation operation) const {
    if (operation == Operation::StartRoutine)
        Log::Warning("RoutineRunner is already destroyed. Cannot start the routine.");
    else if (operation == Operation::Invoke)
        Log::Error("RoutineRunner is already destroyed. Cannot invoke.");
    else if (operation == Operation::InvokeRepeating)
        Log::Error("RoutineRunner is already destroyed. Cannot invoke-repeating.");
}

} // namespace KVB
