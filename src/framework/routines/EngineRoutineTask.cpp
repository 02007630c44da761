/*
 * Steps the given routine from a driver routine and records its outcome in a state shared with the
 * task. The driver passes on what the routine yields, until it ends, throws, yields a result of
 * the wanted type or is stopped.
 */
#include "framework/routines/EngineRoutineTask.h"

namespace TALMOEngine {

UntypedEngineRoutineTask::UntypedEngineRoutineTask(Routine routine, Handle<Engine::Component> runner,
                                                   const std::type_info* resultType)
    : _driver(runner->StartRoutine(Drive(std::move(routine), _state, resultType))) {}

void UntypedEngineRoutineTask::CheckForException() const {
    if (_state->error)
        std::rethrow_exception(_state->error);
}

// Static and holding the state by shared pointer, so the driver can go on after the task object is
// gone.
Routine UntypedEngineRoutineTask::Drive(Routine routine, std::shared_ptr<State> state,
                                        const std::type_info* resultType) {
    while (state->isRunning) {
        bool goesOn = false;
        try {
            goesOn = routine.Step();
        } catch (...) {
            // The exception is kept for CheckForException. Since goesOn stays false, the task
            // still counts as done.
            state->error = std::current_exception();
        }

        const std::any* value = routine.Current().AsAny();
        // The type must match exactly; other values are passed on as ordinary yields.
        if (goesOn && value && resultType && value->type() == *resultType)
            state->result = *value;
        if (!goesOn || state->result.has_value()) {
            state->isRunning = false;
            state->isDone = true;
            break;
        }
        co_yield routine.Current();
    }
}

} // namespace TALMOEngine
