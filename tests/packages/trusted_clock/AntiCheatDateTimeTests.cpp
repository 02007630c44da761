/*
 * Checks a clock that keeps its own count of time beside the device's date. Tests move the
 * device's date, restart the machine, leave the program or serve a date over HTTP, then compare
 * the seconds counted since a known moment. The reported source tells whether the time rests on a
 * guess, the device or the server. The last test carries the state across two runs of one
 * installation.
 */
#include "base/text/Text.h"
#include "packages/trusted_clock/AntiCheatDateTime.h"
#include "support/Installation.h"
#include "support/ServerTest.h"

namespace {

using namespace ACDT::AntiCheatDateTime;
using ACDT::TimestampSource;

const DateTime Start(2027, 1, 4, 12, 0, 0, DateTimeKind::Utc);

double SecondsSince(DateTime time) {
    return (UtcNow() - time).TotalSeconds();
}

class TrustedClockTest : public Support::ServerTest {
protected:
    void ServeDate(const std::string& date) { server.On("/time.html", Reply::Ok("", {{"Date", date}})); }
};

TEST_F(TrustedClockTest, IgnoresTheDevicesDateUntilTheMachineRestarts) {
    EXPECT_EQ(UtcNow(), Start);
    EXPECT_EQ(LastConfirmedTimestampSource(), TimestampSource::Guess);

    clocks.utcNow = clocks.utcNow.AddDays(1);
    RunFrame(10);
    EXPECT_EQ(SecondsSince(Start), 10);
    // The conversion goes the other way, adding the day by which the device's date is ahead.
    EXPECT_EQ(ConvertToSystemDateTime(Start, DateTimeKind::Utc), Start.AddDays(1));

    Away(600);
    EXPECT_EQ(SecondsSince(Start), 610);
    // Time away moves the clock on but is not play time.
    EXPECT_EQ(CurrentPlayTime(), 10);
    EXPECT_EQ(LastConfirmedTimestampSource(), TimestampSource::Device);

    clocks.bootId = "second boot";
    clocks.utcNow = clocks.utcNow.AddHours(1);
    Away(5);
    // After a restart the elapsed count cannot be carried on, so the device's date decides: its
    // jump of 3600 seconds counts, plus 5 away.
    EXPECT_EQ(SecondsSince(Start), 610 + 3605);
    EXPECT_EQ(LastConfirmedTimestampSource(), TimestampSource::Guess);
}

TEST_F(TrustedClockTest, WithoutABootIdOnlyTheRunningProgramVouchesForTheTime) {
    clocks.bootId = "";
    UtcNow();
    Away(1);
    EXPECT_EQ(LastConfirmedTimestampSource(), TimestampSource::Guess);

    clocks.utcNow = clocks.utcNow.AddDays(1);
    Away(9);
    EXPECT_EQ(LastConfirmedTimestampSource(), TimestampSource::Device);
    // The seconds are 1 + 9; the added day is left out even without a boot id, because the program
    // ran throughout.
    EXPECT_EQ(SecondsSince(Start), 10);
}

TEST_F(TrustedClockTest, TakesTheServersDateAndNoNonsense) {
    const DateTime served(1994, 11, 15, 8, 12, 31, DateTimeKind::Utc);
    ServeDate("Tue, 15 Nov 1994 08:12:31 GMT");
    UtcNow();
    Step();
    EXPECT_EQ(UtcNow(), served);
    EXPECT_EQ(LastConfirmedTimestampSource(), TimestampSource::Server);
    EXPECT_EQ(Requests("/time.html").at(0).method, "HEAD");

    // Begins with a valid date, so it is refused only if the whole text is examined.
    const std::string endless = "Tue, 15 Nov 1994 08:12:31 GMT" + std::string(8000, ' ') + "later";
    // Besides plain nonsense there are a day November does not have, an unknown month and a date
    // at the very end of the calendar.
    for (const std::string date : {"", "soon", "Tue, 31 Nov 1994 08:12:31 GMT", "Tue, 15 Foo 1994 08:12:31 GMT",
                                   "Fri, 31 Dec 9999 23:59:59 GMT", endless.c_str()}) {
        ServeDate(date);
        Away(1);
        RunFrame(0);
        EXPECT_EQ(log.Count(fmt::format("[AntiCheatDateTime] Could not parse {} to a 'DateTime'.", Text::Quote(date))),
                  1);
    }
    // Six refused answers, one second away for each: the clock runs on from the last date it
    // accepted.
    EXPECT_EQ(SecondsSince(served), 6);
}

TEST_F(TrustedClockTest, AbandonsARequestWithTheFocusAndAsksAHundredTimesAtMost) {
    server.On("/time.html", Reply::Silence());
    UtcNow();
    // Reporting focus that the program already has must not send a second request.
    Post(Platform::Events::Focused{true});
    Step();
    EXPECT_EQ(http.sent.size(), 1);

    // Each absence drops the unanswered request and a return asks again, until 100 have been sent.
    // The clock still counts all 110 seconds.
    for (int i = 0; i < 110; ++i)
        Away(1);
    EXPECT_EQ(http.sent.size(), 100);
    EXPECT_EQ(SecondsSince(Start), 110);
}

TEST(TrustedClock, CarriesOnFromItsFileWhateverTheDateIsSetTo) {
    Support::Installation installation;
    installation.Run([](Support::HeadlessEngine&) { UtcNow(); });
    installation.Run([](Support::HeadlessEngine& engine) {
        engine.clocks.utcNow = engine.clocks.utcNow.AddDays(30);
        // The hour between the runs counts, but the 30 days added to the device's date do not.
        EXPECT_EQ(SecondsSince(Start), 3600);
        EXPECT_THAT(engine.http.sent, testing::IsEmpty());
    });
}

} // namespace
