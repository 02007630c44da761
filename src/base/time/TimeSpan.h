/*
 * A duration is a single signed count of ticks, and everything else is computed from it on demand.
 * The From functions all pass through FromMilliseconds, which does the rounding and the check on
 * size. Days to Milliseconds split the count into parts as a clock shows them, while the Total
 * functions give the whole span in one unit.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <string>

/// A length of time, in ticks of 100 ns. What does not fit throws `OverflowError`.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    // Takes the ticks as they are, without rounding or a check.
    constexpr explicit TimeSpan(std::int64_t ticks) : _ticks(ticks) {}

    /// These round to the millisecond.
    static TimeSpan FromMilliseconds(double milliseconds);
    // The factor turns the unit into milliseconds before any rounding: 1.5 seconds are 1500 ms,
    // while 0.0004 seconds round to nothing.
    static TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * 1e3); }
    static TimeSpan FromMinutes(double minutes) { return FromMilliseconds(minutes * 60e3); }
    static TimeSpan FromHours(double hours) { return FromMilliseconds(hours * 3600e3); }
    static TimeSpan FromDays(double days) { return FromMilliseconds(days * 86400e3); }

    constexpr std::int64_t Ticks() const { return _ticks; }

    constexpr int Days() const { return static_cast<int>(_ticks / TicksPerDay); }
    // Division truncates toward zero, so the parts of a negative span are negative or zero: minus
    // 90 minutes has Hours -1 and Minutes -30.
    constexpr int Hours() const { return static_cast<int>(_ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(_ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(_ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(_ticks / TicksPerMillisecond % 1000); }

    constexpr double TotalDays() const { return In(TicksPerDay); }
    // Unlike Hours, this keeps the fraction and does not wrap at a day: 36 hours and 30 minutes
    // give 36.5, where Hours gives 12.
    constexpr double TotalHours() const { return In(TicksPerHour); }
    constexpr double TotalMinutes() const { return In(TicksPerMinute); }
    constexpr double TotalSeconds() const { return In(TicksPerSecond); }
    constexpr double TotalMilliseconds() const { return In(TicksPerMillisecond); }

    /// As "1.02:03:04.5000000", with the days and the fraction only where there are any.
    std::string ToString() const;

    friend TimeSpan operator+(TimeSpan a, TimeSpan b);
    friend TimeSpan operator-(TimeSpan a, TimeSpan b);
    // Goes through the checked subtraction, because the lowest tick count has no positive
    // counterpart and must throw.
    TimeSpan operator-() const { return TimeSpan() - *this; }
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;

private:
    constexpr double In(std::int64_t unit) const { return static_cast<double>(_ticks) / static_cast<double>(unit); }

    std::int64_t _ticks = 0;
};
