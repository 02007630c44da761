#pragma once

#include "engine/scene/Component.h"
#include "framework/scheduling/IScheduler.h"

#include <string>

namespace TALMO::Scheduling {

/// An `IScheduler` on the engine's driver. Its routines survive scene switches.
class EngineScheduler final : public IScheduler {
public:
    /// What the routines run on.
    class ExecutorComponent final : public Engine::Component {};

    /// Without an executor it makes an object for one.
    explicit EngineScheduler(Handle<ExecutorComponent> executor = {});

    /// Throws for a routine that is running.
    std::shared_ptr<IRoutine> StartRoutine(Routine routine) override;
    /// A new one, with an error in the log, if it was destroyed.
    Handle<ExecutorComponent> Executor();

private:
    class RoutineWrapper;

    void CreateScheduleExecutor();

    Handle<ExecutorComponent> _executor;
    std::string _executorName;
};

} // namespace TALMO::Scheduling
