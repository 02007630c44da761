#pragma once

#include "packages/routine_runner/RunnerBase.h"
#include "packages/routine_runner/Utilities.h"

#include <unordered_set>

namespace KVB {

/// The game's runner of routines and delayed actions, on an object of its own that survives scene switches. Its actions
/// go through `ActionInvoker`. It is made on the main thread; see `RunnerBase` for calls from others.
class RoutineRunner final : public Routines::RunnerBase {
public:
    explicit RoutineRunner(std::string name);

    void SendWebRequest(Platform::HttpRequest request, Routines::WebRequestCallback callback);

private:
    void Start(const Routine& routine) override;
    void Stop(const Routine& routine) override;
    void Schedule(const PendingInvoke& invoke) override;
    void Cancel(const Action& action) override;
    void ReportUnusable(Operation operation) const override;
    void Forget() override { _routines.clear(); }

    Handle<Routines::RoutineRunnerComponent> _component;
    std::unordered_set<Routine> _routines;
};

} // namespace KVB
