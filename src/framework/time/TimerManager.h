#pragma once

#include "base/Delegate.h"
#include "base/time/DateTime.h"
#include "framework/services/SingletonComponent.h"

namespace TALMOEngine {

/// A call that is due at some time. It stays due whether or not this is kept.
class Timer {
public:
    virtual ~Timer() = default;

    const Action& GetAction() const { return _action; }
    bool IsCancelled() const { return _isCancelled; }
    void Cancel() {
        _action = nullptr;
        _isCancelled = true;
    }

protected:
    explicit Timer(Action action) : _action(std::move(action)) {}

private:
    Action _action;
    bool _isCancelled = false;
};

/// A timer on a clock that tells `Time`s, which are `Span`s apart.
template <class Time, class Span>
class TimerOn final : public Timer {
public:
    TimerOn(Time fireTime, Span interval, bool repeating, Action action)
        : Timer(std::move(action)), _fireTime(fireTime), _interval(interval), _repeating(repeating) {}

    Time FireTime() const { return _fireTime; }
    void SetFireTime(Time time) { _fireTime = time; }
    Span Interval() const { return _interval; }
    void SetInterval(Span interval) { _interval = interval; }
    bool Repeating() const { return _repeating; }

private:
    Time _fireTime;
    Span _interval;
    bool _repeating;
};

/// Calls actions at times of the frame clock or the wall clock. It survives scene switches, but timers are not saved:
/// a wait that must outlast the program belongs on the `Scheduler`. A repeating timer that is late does not catch up.
class TimerManager final : public TALMO::Core::SingletonComponent<TimerManager> {
public:
    using GameTimer = TimerOn<double, float>;
    using ClockTimer = TimerOn<DateTime, TimeSpan>;

    // On the frame clock.

    std::shared_ptr<GameTimer> CreateGameTimer(float delay, float interval, Action action);
    std::shared_ptr<GameTimer> CreateGameTimer(float interval, Action action) {
        return CreateGameTimer(interval, interval, std::move(action));
    }
    std::shared_ptr<GameTimer> CreateGameTimer(float interval, std::same_as<bool> auto fireNow, Action action) {
        return CreateGameTimer(fireNow ? 0 : interval, interval, std::move(action));
    }
    std::shared_ptr<GameTimer> CreateOnceGameTimer(float delay, Action action);

    // On the wall clock, in local time unless the kind is UTC. An interval must be positive.

    /// Repeats at whole intervals from `offset` after today's midnight.
    std::shared_ptr<ClockTimer> CreateClockTimer(DateTimeKind kind, TimeSpan offset, TimeSpan interval, Action action);
    std::shared_ptr<ClockTimer> CreateClockTimer(DateTimeKind kind, TimeSpan interval, Action action) {
        return CreateClockTimer(kind, TimeSpan(), interval, std::move(action));
    }
    std::shared_ptr<ClockTimer> CreateClockTimer(DateTime fireTime, TimeSpan interval, Action action);
    /// Fires once.
    std::shared_ptr<ClockTimer> CreateClockTimer(DateTime fireTime, Action action);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    std::shared_ptr<ClockTimer> AddClockTimerToSchedule(ClockTimer timer);

    std::vector<std::shared_ptr<GameTimer>> _gameTimers;
    std::vector<std::shared_ptr<ClockTimer>> _utcClockTimers;
    std::vector<std::shared_ptr<ClockTimer>> _localClockTimers;
};

} // namespace TALMOEngine
