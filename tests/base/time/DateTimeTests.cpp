/*
 * Checks calendar arithmetic, parsing, conversion between UTC and local time, the packed form of a
 * DateTime, and TimeSpan. Zone stands for the machine's time zone, so results do not depend on
 * where the tests run. A packed local time is stored as its instant, so it may read differently in
 * another zone, whereas the other kinds keep their clock time.
 */
#include "base/time/DateTime.h"

#include "base/Errors.h"

#include <gtest/gtest.h>

namespace {

using enum DateTimeKind;

/// Some hours ahead of UTC, and one more from the end of March 2027.
class Zone final : public TimeZone {
public:
    explicit Zone(int hours) : _hours(hours) {}
    TimeSpan OffsetAt(DateTime utc) const override {
        // The change is tied to an instant in UTC. For a zone one hour ahead, 00:30 UTC is 01:30
        // and 01:30 UTC is 03:30, so local times from 02:00 up to 03:00 do not occur.
        return TimeSpan::FromHours(_hours + (utc >= DateTime(2027, 3, 28, 1) ? 1 : 0));
    }

private:
    int _hours;
};

TEST(DateTime, FollowsTheGregorianCalendarFromEndToEnd) {
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
    EXPECT_EQ(DateTime::Min().ToString(), "0001-01-01T00:00:00");
    EXPECT_EQ(DateTime::Max().ToString(), "9999-12-31T23:59:59");
    EXPECT_EQ(DateTime(2000, 2, 28, 23, 0, 0, Utc).AddHours(1.5).ToString(), "2000-02-29T00:30:00Z");
    EXPECT_EQ(DateTime(2027, 1, 4).DayOfWeek(), 1);
    // 2100 is divisible by 100 but not by 400, so it is no leap year, while 2000 above is one.
    EXPECT_THROW(DateTime(2100, 2, 29), ArgumentError);
    EXPECT_THROW(DateTime::Max().AddSeconds(1), ArgumentError);
}

TEST(DateTime, ParsesOnlyWholeDates) {
    EXPECT_EQ(DateTime::TryParse("2027-01-04 12:30"), DateTime(2027, 1, 4, 12, 30));
    EXPECT_EQ(DateTime::TryParse("2027-01-04T12:30:05Z")->Kind(), Utc);
    for (const char* text : {"", "2027-01", "2027-13-01", "2027-01-04T12", "2027-01-04 24:00", "2027-01-04 later"})
        EXPECT_EQ(DateTime::TryParse(text), std::nullopt) << text;
}

TEST(DateTime, ConvertsOnBothSidesOfAChangeOfTheClocks) {
    const Zone zone(1);
    for (const auto& [utc, local] : {std::pair(0, 1), std::pair(1, 3)}) {
        EXPECT_EQ(DateTime(2027, 3, 28, utc, 30, 0, Utc).ToLocal(zone), DateTime(2027, 3, 28, local, 30));
        EXPECT_EQ(DateTime(2027, 3, 28, local, 30, 0, Local).ToUtc(zone), DateTime(2027, 3, 28, utc, 30));
    }
}

TEST(DateTime, PacksItsKindAndALocalTimeAsItsInstant) {
    const DateTime noon(2027, 1, 4, 12);
    EXPECT_EQ(noon.Pack(Zone(1)), noon.Ticks());
    // UTC is marked by bit 62, above the ticks; an unspecified time has no mark and packs as its
    // bare ticks.
    EXPECT_EQ(noon.WithKind(Utc).Pack(Zone(1)), noon.Ticks() | std::int64_t{1} << 62);
    // Packed one hour ahead of UTC, local noon is 11:00 UTC, which reads as 06:00 five hours
    // behind. The other two kinds stay at 12.
    for (const auto& [kind, hour] : {std::pair(Unspecified, 12), std::pair(Utc, 12), std::pair(Local, 6)}) {
        const DateTime read = DateTime::Unpack(noon.WithKind(kind).Pack(Zone(1)), Zone(-5));
        EXPECT_EQ(read, DateTime(2027, 1, 4, hour));
        EXPECT_EQ(read.Kind(), kind);
    }
    // Nine hours ahead, the first local moment lies before the earliest UTC time, yet it must
    // survive the round trip.
    EXPECT_EQ(DateTime::Unpack(DateTime(0, Local).Pack(Zone(9)), Zone(9)), DateTime::Min());
    EXPECT_THROW(DateTime::Unpack(DateTime::MaxTicks + 1, Zone(0)), ArgumentError);
}

TEST(TimeSpan, RoundsToMillisecondsAndRefusesToOverflow) {
    // 93784.5004 seconds are 86400 + 7200 + 180 + 4.5004; the last 0.4 milliseconds are rounded
    // away.
    EXPECT_EQ(TimeSpan::FromSeconds(93784.5004).ToString(), "1.02:03:04.5000000");
    EXPECT_EQ(TimeSpan::FromMinutes(-1.5).ToString(), "-00:01:30");
    EXPECT_THROW(TimeSpan::FromDays(1e12), OverflowError);
    EXPECT_THROW(TimeSpan(INT64_MAX) + TimeSpan(1), OverflowError);
}

} // namespace
