#pragma once

#include "base/Delegate.h"
#include "packages/routine_runner/IRoutineRunner.h"
#include "packages/routine_runner/LockedList.h"

#include <atomic>
#include <optional>

namespace Routines {

/// What all runners share: a host, and the hand-off to its thread.
///
/// Any thread may start, stop, invoke and cancel. On the host's thread that happens at once; from any other it happens
/// in the next frame, all starts before all stops. Other threads pass lambdas, since `Bind` is for the main thread.
class RunnerBase : public Tracked {
public:
    RunnerBase(const RunnerBase&) = delete;
    RunnerBase& operator=(const RunnerBase&) = delete;
    virtual ~RunnerBase();

    void StartRoutine(Routine routine);
    void StopRoutine(Routine routine);
    /// Never within the call, even after no time at all. Times are in scaled seconds unless `realTime` is set.
    void Invoke(Action action, float time, bool realTime = false);
    void InvokeRepeating(Action action, float time, float repeatRate, bool realTime = false);
    void CancelInvoke(Action action);

    /// Stops everything for good. On the host's thread only.
    void Release();

protected:
    enum class Operation { StartRoutine, StopRoutine, Invoke, InvokeRepeating, CancelInvoke };

    struct PendingInvoke {
        Action action;
        float time;
        std::optional<float> repeatRate;
        bool realTime;
    };

    RunnerBase() = default;

    /// False once the engine is shutting down.
    static bool IsInPlayMode();
    void Attach(Handle<IRoutineRunner> host);
    IRoutineRunner& Host() const { return *_host; }

private:
    // These run on the host's thread, and the first four only while the host is usable.
    virtual void Start(const Routine& routine) = 0;
    virtual void Stop(const Routine& routine) = 0;
    virtual void Schedule(const PendingInvoke& invoke) = 0;
    virtual void Cancel(const Action& action) = 0;
    virtual void Forget() = 0;
    /// On any thread.
    virtual void ReportUnusable(Operation operation) const = 0;

    template <class Request>
    void Submit(Operation operation, Request request, LockedList<Request>& pending,
                void (RunnerBase::*carryOut)(const Request&));
    void SubmitInvoke(PendingInvoke invoke);
    bool IsUsable() const { return _host && !_host->Destroyed(); }
    Routine HandlePendingWork();

    Handle<IRoutineRunner> _host;
    std::thread::id _threadId = std::this_thread::get_id();
    /// All that other threads know about the host.
    std::atomic<bool> _isReleased = false;
    LockedList<Routine> _pendingRoutineStart;
    LockedList<PendingInvoke> _pendingInvokeStart;
    LockedList<Routine> _pendingRoutineCancel;
    LockedList<Action> _pendingInvokeCancel;
};

} // namespace Routines
