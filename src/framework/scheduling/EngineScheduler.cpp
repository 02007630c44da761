/*
 * Runs routines on the engine's own driver by starting them on a component of an object that is
 * kept across scenes. Each routine is stepped by an adapter routine, which puts its yields into
 * engine terms, and the wrapper handed back holds both. The executor is looked for again at each
 * start, so one that was destroyed is replaced, unless the engine is quitting.
 */
#include "framework/scheduling/EngineScheduler.h"

#include "base/Log.h"
#include "engine/Random.h"
#include "engine/scene/Runtime.h"
#include "framework/scheduling/Scheduler.h"

namespace TALMO::Scheduling {
namespace {

Routine Adapt(Routine routine, Handle<Engine::Component> executor) {
    while (routine.Step()) {
        Engine::Yielded wait = routine.Current();
        if (const auto* statement = routine.Current().AsValue<YieldStatementPtr>())
            wait = (*statement)->EngineYieldable(executor.Get());
        else if (!wait.IsNone() && !wait.AsInstruction())
            Log::Warning("Routine {} yielded a {}, which EngineScheduler does not support.", routine.Identity(),
                         wait.AsRoutine() ? "bare routine" : "plain value");
        // A value that the engine driver does not support is logged above but still passed on
        // unchanged.
        co_yield wait;
    }
}

} // namespace

class EngineScheduler::RoutineWrapper final : public IRoutine {
public:
    RoutineWrapper(Engine::Component& executor, Routine routine)
        : _routine(routine), _adapter(executor.StartRoutine(Adapt(std::move(routine), executor))) {}

    // The adapter, which does the stepping, is stopped before the routine that it steps.
    void Stop() override {
        _adapter.Stop();
        _routine.Stop();
    }
    bool IsRunning() const override { return _adapter.IsRunning(); }

    Engine::Yielded EngineYieldable(Engine::Component* /*runner*/) const override { return _adapter; }
    Engine::Yielded TALMOYieldable() const override {
        Log::Error("Routine {} belongs to the engine scheduler, whose routines must not be mixed with the game-clock "
                   "scheduler.",
                   _routine.Identity());
        // With this empty wait the routine that yielded the wrapper goes on in the next pass,
        // without waiting for the end.
        return {};
    }

private:
    // Must stay declared before `_adapter`: members are initialised in this order, and the
    // initialiser of `_adapter` moves from the parameter that this one copies.
    Routine _routine;
    Routine _adapter;
};

EngineScheduler::EngineScheduler(Handle<ExecutorComponent> executor)
    : _executor(executor), _executorName(fmt::format("__ScheduleExecutor{}", Engine::Random::Range(1000, 9999))) {
    CreateScheduleExecutor();
}

std::shared_ptr<IRoutine> EngineScheduler::StartRoutine(Routine routine) {
    CreateScheduleExecutor();
    // Null when the engine is quitting, since no executor is made then.
    if (!_executor) {
        Log::Error("The schedule executor backing this scheduler is null! Can't start {}", routine.Identity());
        return nullptr;
    }
    if (routine.IsRunning())
        throw SchedulerException(fmt::format("You are calling StartRoutine on a routine '{}' that was already started.",
                                             routine.Identity()));
    return std::make_shared<RoutineWrapper>(*_executor, std::move(routine));
}

Handle<EngineScheduler::ExecutorComponent> EngineScheduler::Executor() {
    if (!_executor)
        Log::Error("The scheduler is about to create a second executor object, possibly because the application is "
                   "quitting. Routines that were started before may not have completed.");
    CreateScheduleExecutor();
    return _executor;
}

void EngineScheduler::CreateScheduleExecutor() {
    if (_executor || Engine::Runtime::Get().IsQuitting())
        return;
    Engine::Object* object = Engine::Object::Find(_executorName);
    // An object that is still there under the name is reused, and gets a component only if it
    // lacks one.
    if (!object) {
        object = &Engine::Object::Create(_executorName);
        object->KeepAcrossScenes();
    }
    _executor = object->GetOrAdd<ExecutorComponent>();
}

} // namespace TALMO::Scheduling
