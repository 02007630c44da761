/*
 * Passes requests to the host's thread. `Submit` carries a request out at once on that thread and
 * queues it on any other; `HandlePendingWork`, a routine on the host itself, empties the queues
 * once a frame by making the same calls again. Other threads read only `_threadId` and
 * `_isReleased`, never the host.
 */
#include "packages/routine_runner/RunnerBase.h"

#include "base/Log.h"
#include "engine/scene/Runtime.h"

namespace Routines {

RunnerBase::~RunnerBase() {
    // `Forget` can't be called here, since the subclass is already gone; only the host is
    // released.
    if (IsUsable())
        _host->Release();
}

bool RunnerBase::IsInPlayMode() {
    return !Engine::Runtime::Get().IsQuitting();
}

void RunnerBase::Attach(Handle<IRoutineRunner> host) {
    _host = host;
    _threadId = host->ThreadId();
    host->RunRoutine(HandlePendingWork());
}

template <class Request>
void RunnerBase::Submit(Operation operation, Request request, LockedList<Request>& pending,
                        void (RunnerBase::*carryOut)(const Request&)) {
    if (std::this_thread::get_id() != _threadId) {
        if (_isReleased)
            ReportUnusable(operation);
        else
            pending.Add(std::move(request));
    } else if (IsUsable()) {
        (this->*carryOut)(request);
    } else if (IsInPlayMode()) {
        // Silent during shutdown, when hosts may go before their runners.
        ReportUnusable(operation);
    }
}

void RunnerBase::StartRoutine(Routine routine) {
    Submit(Operation::StartRoutine, std::move(routine), _pendingRoutineStart, &RunnerBase::Start);
}

void RunnerBase::StopRoutine(Routine routine) {
    Submit(Operation::StopRoutine, std::move(routine), _pendingRoutineCancel, &RunnerBase::Stop);
}

void RunnerBase::Invoke(Action action, float time, bool realTime) {
    SubmitInvoke({std::move(action), time, std::nullopt, realTime});
}

void RunnerBase::InvokeRepeating(Action action, float time, float repeatRate, bool realTime) {
    SubmitInvoke({std::move(action), time, repeatRate, realTime});
}

void RunnerBase::SubmitInvoke(PendingInvoke invoke) {
    const Operation operation = invoke.repeatRate ? Operation::InvokeRepeating : Operation::Invoke;
    Submit(operation, std::move(invoke), _pendingInvokeStart, &RunnerBase::Schedule);
}

void RunnerBase::CancelInvoke(Action action) {
    Submit(Operation::CancelInvoke, std::move(action), _pendingInvokeCancel, &RunnerBase::Cancel);
}

void RunnerBase::Release() {
    if (_host)
        _host->Release();
    // Set before the queues are emptied, so that later requests from other threads are reported
    // instead of queued. The stub stays usable after its release, so its runner goes on accepting
    // calls.
    _isReleased = !IsUsable();
    Forget();
    _pendingRoutineStart.TakeAll();
    _pendingRoutineCancel.TakeAll();
    _pendingInvokeStart.TakeAll();
    _pendingInvokeCancel.TakeAll();
}

Routine RunnerBase::HandlePendingWork() {
    for (;;) {
        co_yield NextFrame;
        // The stops are taken first, so that none of them can overtake a start that was asked for before it.
        const std::vector<Action> cancels = _pendingInvokeCancel.TakeAll();
        const std::vector<Routine> stops = _pendingRoutineCancel.TakeAll();

        // Now on the host's thread, these calls take effect at once, so a routine both started and
        // stopped since the last frame is found by its stop.
        for (const Routine& routine : _pendingRoutineStart.TakeAll())
            StartRoutine(routine);
        for (const PendingInvoke& invoke : _pendingInvokeStart.TakeAll())
            SubmitInvoke(invoke);
        for (const Routine& routine : stops)
            StopRoutine(routine);
        for (const Action& action : cancels)
            CancelInvoke(action);
    }
}

} // namespace Routines
