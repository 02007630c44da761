/*
 * Runs actions at set times, from one list on game time and two on the wall clock, UTC and local.
 * The create methods work out the first fire time and add the timer to its list. On an update,
 * each list is checked against its own clock: timers whose action is no longer alive are dropped,
 * the due ones run, and then they are either given a new time or cancelled.
 */
#include "framework/time/TimerManager.h"

#include "base/Errors.h"
#include "base/Log.h"
#include "engine/Time.h"
#include "platform/Clocks.h"
#include "platform/Services.h"

namespace TALMOEngine {
namespace {

using GameTimer = TimerManager::GameTimer;
using ClockTimer = TimerManager::ClockTimer;

DateTime Now(DateTimeKind kind) {
    const Platform::Clocks& clocks = Platform::Get<Platform::Clocks>();
    return kind == DateTimeKind::Utc ? clocks.UtcNow() : clocks.LocalNow();
}

// Align divides by the interval, and with zero or less the fire time could not move forward.
void CheckInterval(TimeSpan interval) {
    if (interval <= TimeSpan())
        throw ArgumentError("A repeating wall-clock timer needs a positive interval.");
}

/// The first of `time`, `time + interval` and so on that is not before `earliest`.
DateTime Align(DateTime time, TimeSpan interval, DateTime earliest) {
    CheckInterval(interval);
    if (time >= earliest)
        return time;
    // Rounds the number of steps up. With an interval of 10 ticks and a gap of 25, (25 - 1) / 10 +
    // 1 gives 3 steps; with a gap of 20 it gives 2, which lands exactly on the earliest time.
    const std::int64_t steps = ((earliest - time).Ticks() - 1) / interval.Ticks() + 1;
    return time + TimeSpan(steps * interval.Ticks());
}

void Rearm(GameTimer& timer, double now) {
    // Missed rounds are not made up one by one. A timer due at 10 with an interval of 2, run at
    // 15, is set to 15 instead of 12 and is due again at the next update. An interval of 0 thus
    // fires on every update.
    timer.SetFireTime(std::max(timer.FireTime() + timer.Interval(), now));
}

void Rearm(ClockTimer& timer, DateTime now) {
    // The extra tick puts the next time strictly after now, while whole intervals keep the timer
    // on its schedule. A daily 03:00 timer that is run days late at 10:00 fires once and is next
    // due at 03:00 tomorrow.
    timer.SetFireTime(Align(timer.FireTime(), timer.Interval(), now + TimeSpan(1)));
}

template <class SomeTimer, class Time>
void FireDue(std::vector<std::shared_ptr<SomeTimer>>& timers, Time now) {
    std::erase_if(timers, [](const auto& timer) { return !timer->GetAction().IsAlive(); });

    // A list of their own, because actions create and cancel timers.
    std::vector<std::shared_ptr<SomeTimer>> due;
    std::ranges::copy_if(timers, std::back_inserter(due), [&](const auto& timer) { return timer->FireTime() <= now; });
    // Timers due at the same time keep the order of the list, which is the order of their
    // creation.
    std::ranges::stable_sort(due, {}, &SomeTimer::FireTime);

    for (const auto& timer : due) {
        Log::Guard(timer->GetAction());
        if (timer->Repeating())
            Rearm(*timer, now);
        else
            timer->Cancel();
    }
}

void CancelAll(auto& timers) {
    // The member list is emptied before the loop, which walks the timers taken out of it.
    for (const auto& timer : std::exchange(timers, {}))
        timer->Cancel();
}

} // namespace

std::shared_ptr<GameTimer> TimerManager::CreateGameTimer(float delay, float interval, Action action) {
    return _gameTimers.emplace_back(
        std::make_shared<GameTimer>(Engine::Time::Now() + delay, interval, true, std::move(action)));
}

std::shared_ptr<GameTimer> TimerManager::CreateOnceGameTimer(float delay, Action action) {
    return _gameTimers.emplace_back(
        std::make_shared<GameTimer>(Engine::Time::Now() + delay, 0, false, std::move(action)));
}

std::shared_ptr<ClockTimer> TimerManager::CreateClockTimer(DateTimeKind kind, TimeSpan offset, TimeSpan interval,
                                                           Action action) {
    const DateTime now = Now(kind);
    // The offset counts from today's midnight. With 3 hours and a daily interval, a timer made at
    // 01:00 first fires at 03:00 today, one made at 10:00 at 03:00 tomorrow, and one made at
    // exactly 03:00 is due at once.
    return CreateClockTimer(Align(now.Date() + offset, interval, now), interval, std::move(action));
}

std::shared_ptr<ClockTimer> TimerManager::CreateClockTimer(DateTime fireTime, TimeSpan interval, Action action) {
    CheckInterval(interval);
    return AddClockTimerToSchedule({fireTime, interval, true, std::move(action)});
}

std::shared_ptr<ClockTimer> TimerManager::CreateClockTimer(DateTime fireTime, Action action) {
    return AddClockTimerToSchedule({fireTime, TimeSpan(), false, std::move(action)});
}

std::shared_ptr<ClockTimer> TimerManager::AddClockTimerToSchedule(ClockTimer timer) {
    const bool isUtc = timer.FireTime().Kind() == DateTimeKind::Utc;
    // Any time not marked as UTC counts as local, and is compared with the local clock from here
    // on.
    if (!isUtc)
        timer.SetFireTime(timer.FireTime().WithKind(DateTimeKind::Local));
    return (isUtc ? _utcClockTimers : _localClockTimers).emplace_back(std::make_shared<ClockTimer>(std::move(timer)));
}

void TimerManager::OnCreate() {
    SingletonComponent::OnCreate();
    // A duplicate instance is not kept when the scene changes.
    if (IsValidNewInstance())
        Owner().KeepAcrossScenes();
}

void TimerManager::OnUpdate() {
    FireDue(_gameTimers, Engine::Time::Now());
    FireDue(_utcClockTimers, Now(DateTimeKind::Utc));
    FireDue(_localClockTimers, Now(DateTimeKind::Local));
}

void TimerManager::OnDestroy() {
    SingletonComponent::OnDestroy();
    // Callers may still hold pointers to these timers, so they are cancelled and not just
    // released.
    CancelAll(_gameTimers);
    CancelAll(_utcClockTimers);
    CancelAll(_localClockTimers);
}

} // namespace TALMOEngine
