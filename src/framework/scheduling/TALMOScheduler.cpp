/*
 * Runs routines on the game clock's scheduler through an adapter that turns yield statements into
 * values which that scheduler understands. The handle given back stops and reports on the adapter,
 * not the routine inside it. The provider is asked only while no living scheduler is known.
 */
#include "framework/scheduling/TALMOScheduler.h"

#include "base/Log.h"

namespace TALMO::Scheduling {
namespace {

Routine Adapt(Routine routine) {
    while (routine.Step()) {
        const auto* statement = routine.Current().AsValue<YieldStatementPtr>();
        const Engine::Yielded wait = statement ? (*statement)->TALMOYieldable() : routine.Current();
        co_yield wait;
    }
}

// Polls each pass instead of yielding the routine itself, which would make it a child and stop it
// along with its last parent.
Routine Outlast(Routine routine) {
    while (routine.IsRunning())
        co_yield NextFrame;
}

} // namespace

class TALMOScheduler::RoutineHandle final : public IRoutine {
public:
    RoutineHandle(Handle<Scheduler> scheduler, Routine routine)
        : _scheduler(scheduler), _adapter(scheduler->StartRoutine(Adapt(std::move(routine)))) {}

    void Stop() override {
        // Checked first because the scheduler warns when asked to stop a routine that it has no
        // record of.
        if (IsRunning() && _scheduler)
            _scheduler->StopRoutine(_adapter);
    }
    bool IsRunning() const override { return _adapter.IsRunning(); }

    Engine::Yielded TALMOYieldable() const override { return Outlast(_adapter); }
    Engine::Yielded EngineYieldable(Engine::Component* /*runner*/) const override {
        Log::Warning("Routines of the game-clock scheduler must not be mixed with the engine scheduler.");
        return {};
    }

private:
    Handle<Scheduler> _scheduler;
    Routine _adapter;
};

std::shared_ptr<IRoutine> TALMOScheduler::StartRoutine(Routine routine) {
    if (!_scheduler && _provider) {
        _scheduler = _provider();
        if (!_scheduler)
            Log::Warning("The TALMO scheduler backing this scheduler is null!");
    }
    return _scheduler ? std::make_shared<RoutineHandle>(_scheduler, std::move(routine)) : nullptr;
}

} // namespace TALMO::Scheduling
