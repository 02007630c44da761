/*
 * Calendar fields become a count of ticks since the start of year 1, and chrono does the calendar
 * arithmetic in between by way of days from the Unix epoch. Conversions between local time and UTC
 * ask the zone for its offset at an instant, and stop at the ends of the range. Pack and Unpack
 * use the same offsets, but let an instant before year 1 through in a wrapped form.
 */
#include "base/time/DateTime.h"

#include "base/Errors.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

namespace chrono = std::chrono;

constexpr std::int64_t UnixEpochDay = DateTime::UnixEpochTicks / TimeSpan::TicksPerDay;
// Packed ticks take the low 62 bits. MaxTicks lies below this limit, which leaves the top two bits
// to the kind.
constexpr std::int64_t PackedTicksLimit = std::int64_t{1} << 62;

chrono::year_month_day CalendarDate(std::int64_t ticks) {
    return chrono::sys_days(chrono::days(ticks / TimeSpan::TicksPerDay - UnixEpochDay));
}

std::optional<std::int64_t> TicksOf(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
    // The ranges are tested before chrono sees the numbers, because its month and day hold small
    // values only. What remains for ok() is the length of the month, as with 30 February.
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31) || !within(hour, 0, 23) ||
        !within(minute, 0, 59) || !within(second, 0, 59))
        return std::nullopt;
    const chrono::year_month_day date = chrono::year(year) / month / day;
    if (!date.ok())
        return std::nullopt;
    const std::int64_t days = chrono::sys_days(date).time_since_epoch().count() + UnixEpochDay;
    return (((days * 24 + hour) * 60 + minute) * 60 + second) * TimeSpan::TicksPerSecond;
}

DateTime Clamped(std::int64_t ticks, DateTimeKind kind) {
    return DateTime(std::clamp<std::int64_t>(ticks, 0, DateTime::MaxTicks), kind);
}

// Callers pass sums that may lie just outside the range, where constructing a DateTime would
// throw, so the instant is clamped first.
std::int64_t OffsetAt(std::int64_t utcTicks, const TimeZone& zone) {
    return zone.OffsetAt(Clamped(utcTicks, DateTimeKind::Utc)).Ticks();
}

/// The offset depends on the instant that is sought, so a first guess at the instant finds the offset.
std::int64_t UtcTicksOf(std::int64_t localTicks, const TimeZone& zone) {
    // Say clocks go from one to two hours ahead at 01:00 UTC. For 01:30 local, the inner call
    // looks at 01:30 UTC and finds two hours; the guess of 23:30 UTC then finds one hour, which
    // gives 00:30 UTC.
    return localTicks - OffsetAt(localTicks - OffsetAt(localTicks, zone), zone);
}

} // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : _ticks(ticks), _kind(kind) {
    if (ticks < 0 || ticks > MaxTicks)
        throw ArgumentError("The value does not describe a representable DateTime.");
}

// Impossible fields become -1 ticks, which the other constructor rejects with its ArgumentError.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(TicksOf(year, month, day, hour, minute, second).value_or(-1), kind) {}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    const bool isUtc = text.ends_with('Z');
    const std::string plain(text.substr(0, text.size() - isUtc));
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, length = -1;
    // Each %n notes how far a complete form reached: the date, the minutes, the seconds.
    // "2027-01-04T12" stops after the hour with length still 10, so the comparison with its size
    // of 13 rejects it.
    std::sscanf(plain.c_str(), "%4d-%2d-%2d%n%*1[T ]%2d:%2d%n:%2d%n", &year, &month, &day, &length, &hour, &minute,
                &length, &second, &length);
    const std::optional<std::int64_t> ticks = TicksOf(year, month, day, hour, minute, second);
    if (!ticks || length != std::ssize(plain))
        return std::nullopt;
    return DateTime(*ticks, isUtc ? DateTimeKind::Utc : DateTimeKind::Unspecified);
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDate(_ticks).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(_ticks).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(_ticks).day()));
}

DateTime DateTime::ToUtc(const TimeZone& zone) const {
    return _kind == DateTimeKind::Utc ? *this : Clamped(UtcTicksOf(_ticks, zone), DateTimeKind::Utc);
}

DateTime DateTime::ToLocal(const TimeZone& zone) const {
    return _kind == DateTimeKind::Local ? *this : Clamped(_ticks + OffsetAt(_ticks, zone), DateTimeKind::Local);
}

std::int64_t DateTime::Pack(const TimeZone& zone) const {
    const std::int64_t ticks = _kind == DateTimeKind::Local ? UtcTicksOf(_ticks, zone) : _ticks;
    // A local time near the start of year 1 can be an instant below zero. Adding the limit moves
    // it to the top of the 62 bits, clear of ordinary ticks.
    return (ticks < 0 ? ticks + PackedTicksLimit : ticks) | static_cast<std::int64_t>(_kind) << 62;
}

DateTime DateTime::Unpack(std::int64_t packed, const TimeZone& zone) {
    std::int64_t ticks = packed & (PackedTicksLimit - 1);
    if (packed >= 0)
        return DateTime(ticks, static_cast<DateTimeKind>(packed >> 62));
    // Less than a day below the limit means an instant that Pack wrapped, so it becomes negative
    // again.
    if (ticks > PackedTicksLimit - TimeSpan::TicksPerDay)
        ticks -= PackedTicksLimit;
    ticks += OffsetAt(ticks, zone);
    // With the reader's offset the time may still fall before year 1; a whole day more keeps its
    // time of day.
    return DateTime(ticks < 0 ? ticks + TimeSpan::TicksPerDay : ticks, DateTimeKind::Local);
}

// Fractions of a second are dropped, and a local time looks the same as an unspecified one.
std::string DateTime::ToString() const {
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}", Year(), Month(), Day(), Hour(), Minute(), Second(),
                       _kind == DateTimeKind::Utc ? "Z" : "");
}
