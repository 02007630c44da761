#pragma once

#include "packages/routine_runner/RunnerBase.h"
#include "packages/routine_runner/Utilities.h"

#include <unordered_map>

namespace Routines {

/// A library's own runner of routines, delayed actions and web requests. A routine runs, and an action is scheduled, at
/// most once at a time; misuse is logged and ignored. See `RunnerBase` for calls from other threads.
class RoutineRunner final : public RunnerBase {
public:
    /// On a new object of that name, which survives scene switches.
    static std::unique_ptr<RoutineRunner> CreateRuntime(std::string name);
    static std::unique_ptr<RoutineRunner> CreateRuntime(Engine::Object& object);
    /// One that runs nothing.
    static std::unique_ptr<RoutineRunner> CreateStub();

    explicit RoutineRunner(Handle<IRoutineRunner> host) { Attach(host); }

    void InvokeOnMainThread(Action action) { Invoke(std::move(action), 0); }

    // For the main thread only.

    bool IsInvoking(const Action& action) const;
    void Post(std::string context, std::string url, Platform::HttpFields form, WebRunnerCallbackType callback);
    void SendWebRequest(std::string context, Platform::HttpRequest request, WebRequestCallback callback);

private:
    void Start(const Routine& routine) override;
    void Stop(const Routine& routine) override;
    void Schedule(const PendingInvoke& invoke) override;
    void Cancel(const Action& action) override;
    void Forget() override;
    void ReportUnusable(Operation operation) const override;

    Routine RunInvoke(PendingInvoke invoke);

    /// Outside play mode, the host that runs nothing, which this runner keeps alive.
    std::unique_ptr<RoutineRunnerStub> _idleHost;
    /// Each routine with the wrapper that drives it. In both maps an entry whose routine has ended counts as gone.
    std::unordered_map<Routine, Routine> _routines;
    std::unordered_map<Action, Routine> _invokes;
};

} // namespace Routines
