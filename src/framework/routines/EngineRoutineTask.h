#pragma once

#include "engine/scene/Component.h"

namespace TALMOEngine {

/// Runs a routine on the engine's driver, and keeps for later whether it is done and what it threw.
class UntypedEngineRoutineTask {
public:
    UntypedEngineRoutineTask(Routine routine, Handle<Engine::Component> runner)
        : UntypedEngineRoutineTask(std::move(routine), runner, nullptr) {}

    /// The routine takes no further step, and does not count as done.
    void Stop() { _state->isRunning = false; }
    bool Running() const { return _state->isRunning; }
    bool IsDone() const { return _state->isDone; }
    /// Throws what the routine threw, if anything.
    void CheckForException() const;
    /// For another routine to yield.
    const Routine& YieldUntilDone() const { return _driver; }

protected:
    UntypedEngineRoutineTask(Routine routine, Handle<Engine::Component> runner, const std::type_info* resultType);

    const std::any& Result() const { return _state->result; }

private:
    struct State {
        bool isRunning = true;
        bool isDone = false;
        std::exception_ptr error;
        std::any result;
    };

    static Routine Drive(Routine routine, std::shared_ptr<State> state, const std::type_info* resultType);

    std::shared_ptr<State> _state = std::make_shared<State>();
    Routine _driver;
};

/// A task that ends when its routine yields a result: `co_yield Yielded::Value(T(...))`.
template <class T>
class EngineRoutineTask final : public UntypedEngineRoutineTask {
public:
    EngineRoutineTask(Routine routine, Handle<Engine::Component> runner)
        : UntypedEngineRoutineTask(std::move(routine), runner, &typeid(T)) {}

    /// A default `T` while there is no result. Throws what the routine threw.
    T Value() const {
        CheckForException();
        return Result().has_value() ? std::any_cast<T>(Result()) : T();
    }
};

} // namespace TALMOEngine
