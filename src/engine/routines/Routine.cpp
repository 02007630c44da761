/*
 * Runs a coroutine through a state that all copies of a routine share. Step resumes the frame,
 * yield_value stores what was yielded in the state, and Step then tells whether more is to come.
 * The state owns the frame and frees it at the end, on a stop, or with the last copy.
 */
#include "engine/routines/Routine.h"

#include "base/Errors.h"

#include <utility>

namespace Engine {

struct Routine::State {
    State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    ~State() { FreeFrame(); }

    void FreeFrame() {
        // The handle is cleared before the frame is destroyed, so that destructors of the
        // coroutine's locals which come back here find nothing to free twice.
        if (frame)
            std::exchange(frame, nullptr).destroy();
    }

    std::coroutine_handle<promise_type> frame;
    Yielded current;
    bool hasStarted = false;
    bool isFinished = false;
    bool isStepping = false;
};

Routine Routine::promise_type::get_return_object() {
    Routine routine;
    routine._state = std::make_shared<State>();
    routine._state->frame = std::coroutine_handle<promise_type>::from_promise(*this);
    // A plain pointer, because the state owns the frame that holds this promise; a shared one
    // would keep both alive forever.
    state = routine._state.get();
    return routine;
}

std::suspend_always Routine::promise_type::yield_value(Yielded value) {
    state->current = std::move(value);
    return {};
}

bool Routine::Step() const {
    if (IsFinished())
        return false;
    // The step may overwrite or destroy the variable that it was called through.
    const std::shared_ptr<State> state = _state;
    if (state->isStepping)
        throw InvalidOperationError("A routine cannot be stepped from within its own step.");

    state->hasStarted = true;
    state->isStepping = true;
    state->frame.resume();
    state->isStepping = false;
    // A stop from within the step sets isFinished while the frame is merely suspended, so both are
    // checked.
    if (!state->isFinished && !state->frame.done())
        return true;

    // Copied out first, since the promise goes with the frame.
    const std::exception_ptr exception = state->frame.promise().exception;
    state->isFinished = true;
    state->FreeFrame();
    if (exception)
        std::rethrow_exception(exception);
    return false;
}

void Routine::Stop() const {
    if (IsFinished())
        return;
    const std::shared_ptr<State> state = _state;
    state->isFinished = true;
    // A running frame must not be destroyed; Step frees it once the coroutine suspends.
    if (!state->isStepping)
        state->FreeFrame();
}

const Yielded& Routine::Current() const {
    static const Yielded none;
    return _state ? _state->current : none;
}

bool Routine::IsRunning() const {
    return !IsFinished() && _state->hasStarted;
}

bool Routine::IsFinished() const {
    return !_state || _state->isFinished;
}

bool Routine::IsStepping() const {
    return _state && _state->isStepping;
}

// A double wrapped here is found by AsAny, not by AsTime.
Yielded Yielded::Value(std::any value) {
    Yielded yielded;
    yielded._value.emplace<std::any>(std::move(value));
    return yielded;
}

YieldInstruction* Yielded::AsInstruction() const {
    const auto* instruction = std::get_if<std::shared_ptr<YieldInstruction>>(&_value);
    return instruction ? instruction->get() : nullptr;
}

} // namespace Engine
