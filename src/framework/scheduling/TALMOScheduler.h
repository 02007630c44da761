#pragma once

#include "framework/scheduling/IScheduler.h"
#include "framework/scheduling/Scheduler.h"

namespace TALMO::Scheduling {

/// An `IScheduler` on the game clock's driver.
class TALMOScheduler final : public IScheduler {
public:
    using Provider = Delegate<Handle<Scheduler>()>;

    explicit TALMOScheduler(Handle<Scheduler> scheduler) : _scheduler(scheduler) {}
    /// `provider` is asked whenever there is no living scheduler.
    explicit TALMOScheduler(Provider provider) : _provider(std::move(provider)) {}

    std::shared_ptr<IRoutine> StartRoutine(Routine routine) override;

private:
    class RoutineHandle;

    Handle<Scheduler> _scheduler;
    Provider _provider;
};

} // namespace TALMO::Scheduling
