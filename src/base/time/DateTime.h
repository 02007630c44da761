#pragma once

#include "base/time/TimeSpan.h"

#include <optional>
#include <string_view>

class DateTime;

/// The rules of a place's clocks.
class TimeZone {
public:
    virtual ~TimeZone() = default;
    /// What local clocks are ahead of UTC at that instant.
    virtual TimeSpan OffsetAt(DateTime utc) const = 0;
};

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

/// A moment from year 1 to 9999, in ticks of 100 ns. Comparison and subtraction look at the ticks alone, whatever the
/// kinds. Leaving the range throws `ArgumentError`.
class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    constexpr DateTime() = default;
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime Min() { return {}; }
    static DateTime Max() { return DateTime(MaxTicks); }
    static DateTime UnixEpoch() { return DateTime(UnixEpochTicks, DateTimeKind::Utc); }
    /// Reads "2027-01-04", with an optional "T12:00" or " 12:00:30", and an optional "Z", which makes it UTC.
    static std::optional<DateTime> TryParse(std::string_view text);

    std::int64_t Ticks() const { return _ticks; }
    DateTimeKind Kind() const { return _kind; }
    DateTime WithKind(DateTimeKind kind) const { return DateTime(_ticks, kind); }

    int Year() const;
    int Month() const;
    int Day() const;
    /// Sunday is 0.
    int DayOfWeek() const { return static_cast<int>((_ticks / TimeSpan::TicksPerDay + 1) % 7); }
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::TicksPerDay); }
    /// The midnight that began this day.
    DateTime Date() const { return *this - TimeOfDay(); }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    /// A moment of unspecified kind counts as being of the other kind. Both stop at the ends of the range.
    DateTime ToUtc(const TimeZone& zone) const;
    DateTime ToLocal(const TimeZone& zone) const;

    /// The stored form: ticks, with the kind in the top two bits. A local time is stored as its instant, so it comes
    /// back as the same instant in the zone that reads it.
    std::int64_t Pack(const TimeZone& zone) const;
    static DateTime Unpack(std::int64_t packed, const TimeZone& zone);

    /// As "2027-01-04T12:00:00", followed by "Z" for UTC.
    std::string ToString() const;

    friend DateTime operator+(DateTime time, TimeSpan span) {
        return DateTime((TimeSpan(time._ticks) + span).Ticks(), time._kind);
    }
    friend DateTime operator-(DateTime time, TimeSpan span) { return time + -span; }
    friend TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan(a._ticks - b._ticks); }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    friend std::weak_ordering operator<=>(DateTime a, DateTime b) { return a._ticks <=> b._ticks; }
    friend bool operator==(DateTime a, DateTime b) { return a._ticks == b._ticks; }

private:
    std::int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};
