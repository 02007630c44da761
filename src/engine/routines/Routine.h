#pragma once

#include "engine/routines/YieldInstruction.h"

#include <any>
#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>
#include <variant>

namespace Engine {

class Yielded;

/// A coroutine that runs a step at a time. Calling its function runs nothing; a driver steps it: the engine's
/// (`Component::StartRoutine`) or the game clock's. Copies refer to the same run.
///
/// A routine outlives the call that made it, so it takes its arguments by value and is never a capturing lambda.
class Routine {
public:
    struct promise_type;

    Routine() = default;
    Routine(std::nullptr_t) {}

    /// Runs to the next yield and answers true, or to the end and answers false. An exception ends the routine and
    /// reaches the caller.
    bool Step() const;
    /// Ends the routine where it stands, for good. Called from within its own step, it takes effect at the next yield.
    void Stop() const;

    /// What it yielded last; still there after it has finished.
    const Yielded& Current() const;
    /// Whether it has taken a step and is not finished.
    bool IsRunning() const;
    /// Whether it has returned, thrown or been stopped. True of a null routine.
    bool IsFinished() const;
    /// Whether the call comes from within one of its steps.
    bool IsStepping() const;

    explicit operator bool() const { return _state != nullptr; }
    const void* Identity() const { return _state.get(); }
    friend bool operator==(const Routine&, const Routine&) = default;

private:
    struct State;
    std::shared_ptr<State> _state;
};

/// What a routine waits for. Write `co_yield` and one of:
/// - `NextFrame`;
/// - another routine, to run it to its end or, if it is running already, to wait for that;
/// - a `YieldInstruction`, by value or shared, such as `Seconds(2)` or a scene load;
/// - a `double`, which the game clock's driver takes for a game time;
/// - `Yielded::Value(x)`, for whoever steps the routine by hand.
/// A driver resumes on the next frame after anything that it does not understand.
class Yielded {
public:
    Yielded() = default;
    Yielded(std::nullptr_t) {}
    template <std::same_as<double> Time>
    Yielded(Time time) : _value(time) {}
    Yielded(Routine routine) {
        if (routine)
            _value = std::move(routine);
    }
    template <std::derived_from<YieldInstruction> Instruction>
    Yielded(Instruction instruction) : Yielded(std::make_shared<Instruction>(std::move(instruction))) {}
    template <std::derived_from<YieldInstruction> Instruction>
    Yielded(std::shared_ptr<Instruction> instruction) {
        if (instruction)
            _value = std::shared_ptr<YieldInstruction>(std::move(instruction));
    }
    static Yielded Value(std::any value);

    bool IsNone() const { return std::holds_alternative<std::monostate>(_value); }
    /// Each of these is null when something else was yielded.
    const double* AsTime() const { return std::get_if<double>(&_value); }
    const Routine* AsRoutine() const { return std::get_if<Routine>(&_value); }
    YieldInstruction* AsInstruction() const;
    const std::any* AsAny() const { return std::get_if<std::any>(&_value); }
    template <class T>
    const T* AsValue() const {
        return std::any_cast<T>(AsAny());
    }

private:
    std::variant<std::monostate, double, Routine, std::shared_ptr<YieldInstruction>, std::any> _value;
};

inline constexpr std::nullptr_t NextFrame = nullptr;

struct Routine::promise_type {
    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always yield_value(Yielded value);
    void return_void() {}
    void unhandled_exception() { exception = std::current_exception(); }

    State* state = nullptr;
    std::exception_ptr exception;
};

} // namespace Engine

using Engine::NextFrame;
using Engine::Routine;

template <>
struct std::hash<Routine> {
    std::size_t operator()(const Routine& routine) const noexcept {
        return std::hash<const void*>()(routine.Identity());
    }
};
