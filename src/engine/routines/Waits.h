#pragma once

#include "base/Delegate.h"
#include "engine/Time.h"
#include "engine/routines/YieldInstruction.h"

namespace Engine {

/// Waits until a clock has moved on by some seconds, counted from when the wait is made.
template <double (*Clock)()>
class ClockWait final : public YieldInstruction {
public:
    explicit ClockWait(double seconds) : _end(Clock() + seconds) {}
    bool KeepWaiting() override { return Clock() < _end; }

private:
    double _end;
};

using Seconds = ClockWait<Time::Now>;
using RealSeconds = ClockWait<Time::UnscaledNow>;

/// Waits until a condition holds. Like every yield it takes a frame at least; a `while` loop does not.
class Until final : public YieldInstruction {
public:
    explicit Until(Delegate<bool()> condition) : _condition(std::move(condition)) {}
    bool KeepWaiting() override { return !_condition(); }

private:
    Delegate<bool()> _condition;
};

} // namespace Engine

using Engine::RealSeconds;
using Engine::Seconds;
