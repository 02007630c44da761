/*
 * Checks game time, timers and the daily change of date against a clock that the tests set by
 * hand. The fixture puts local time two hours ahead of UTC, and SetLocalTime moves the clock and
 * then runs an empty frame so that the components notice. Timers note a letter in a shared trace
 * when they fire, which shows their order and number. Saving and clearing the storage cache
 * imitates a restart, while NewGame drops the saved state.
 */
#include "framework/storage/Storage.h"
#include "framework/time/Daily.h"
#include "framework/time/TimerManager.h"
#include "framework/time/Timing.h"
#include "support/EngineTest.h"

namespace {

using namespace TALMOEngine;
using TALMO::Storage::Storage;
namespace Timing = TALMO::Scheduling::Timing;

class TimeTest : public Support::EngineTest {
protected:
    TimeTest() { clocks.zoneOffset = TimeSpan::FromHours(2); }

    void SetLocalTime(int day, int hour, int minute) {
        clocks.utcNow = DateTime(2024, 3, day, hour, minute, 0, DateTimeKind::Local).ToUtc(clocks);
        // The frame has no length, so the components see exactly the time just set.
        RunFrame(0);
    }
    Action Note(char name) {
        return [this, name] { trace += name; };
    }

    TimerManager& timers = Engine::Object::Create("Timers").Add<TimerManager>();
    std::string trace;
};

TEST_F(TimeTest, GameTimeIsContinuousAcrossChangesOfSpeedAndRestarts) {
    EXPECT_EQ(Timing::GameTime(), 0);
    clocks.Advance(100);
    Timing::SetTimeScale(2, 0.1);
    // 100 seconds at normal speed and 10 at double speed make 120; the change of scale must not
    // shift what had passed before.
    RunFrame(10);
    EXPECT_NEAR(Timing::GameTime(), 120, 1e-6);
    EXPECT_EQ(Timing::GetDeltaTime(KVBEnums::DeltaTimeType::Game),
              2 * Timing::GetDeltaTime(KVBEnums::DeltaTimeType::Animation));

    Timing::SetGameScale(1);
    // Game time stands at 120, so 180 lies 60 seconds ahead at normal speed.
    EXPECT_NEAR((Timing::ToUtc(180) - clocks.UtcNow()).TotalSeconds(), 60, 1e-5);
    Storage::SaveAll();
    Storage::ClearStorageCache();
    clocks.Advance(3600);
    // The hour between saving and reading back counts as well: 120 and 3600 make 3720.
    EXPECT_NEAR(Timing::GameTime(), 3720, 1e-6);

    Storage::NewGame();
    EXPECT_EQ(Timing::GameTime(), 0);
}

TEST_F(TimeTest, ReadsLocalDigitsAsUtcSeconds) {
    // 03:04:05 local is 01:04:05 UTC, and ten million ticks make a second. Text that is too short,
    // has month 13 or holds a letter gives 0 and a log entry.
    EXPECT_EQ(Timing::ConvertYMDhmsToUtc("20240102030405"), DateTime(2024, 1, 2, 1, 4, 5).Ticks() / 10'000'000);
    for (const char* text : {"2024", "20241302030405", "2024010203040x"})
        EXPECT_EQ(Timing::ConvertYMDhmsToUtc(text), 0);
    EXPECT_EQ(log.Count("Unable to parse ymdhms format"), 3);
}

TEST_F(TimeTest, FrameTimersFireEarliestFirstAndDoNotCatchUp) {
    const auto repeating = timers.CreateGameTimer(0.02f, Note('r'));
    timers.CreateOnceGameTimer(0.03f, Note('b'));
    timers.CreateOnceGameTimer(0.01f, Note('a'));
    timers.CreateGameTimer(1, true, Note('x'))->Cancel();
    // One long frame passes several periods of r, yet it fires once, in its place between a and b.
    // The two tiny frames add one more call and not the whole backlog.
    RunFrame(0.09);
    EXPECT_EQ(trace, "arb");
    RunFrame(0.001);
    RunFrame(0.001);
    EXPECT_EQ(trace, "arbr");

    timers.Destroy();
    Step();
    EXPECT_TRUE(repeating->IsCancelled());
}

TEST_F(TimeTest, ClockTimersAlignToTheDayAndSkipWhatTheyMissed) {
    const auto daily = [&] {
        return timers.CreateClockTimer(DateTimeKind::Local, TimeSpan::FromHours(3), TimeSpan::FromDays(1), Note('d'));
    };
    // The timer is due at 3:00 each local day. Before that hour it is due the same day, at exactly
    // 3:00 still at once, and later on the next day.
    for (const auto& [hour, day] : {std::pair{2, 5}, {3, 5}, {10, 6}}) {
        SetLocalTime(5, hour, 0);
        const auto timer = daily();
        EXPECT_EQ(timer->FireTime(), DateTime(2024, 3, day, 3));
        timer->Cancel();
    }

    const auto timer = daily();
    // Due since the 6th, it has missed several days, but fires once and moves on to the 10th.
    SetLocalTime(9, 3, 0);
    RunFrame(7);
    EXPECT_EQ(trace, "d");
    EXPECT_EQ(timer->FireTime(), DateTime(2024, 3, 10, 3));
    // The clock reads 01:00:07 UTC, so the next multiple of 15 seconds is 01:00:15.
    EXPECT_EQ(timers.CreateClockTimer(DateTimeKind::Utc, TimeSpan::FromSeconds(15), Note('u'))->FireTime(),
              DateTime(2024, 3, 9, 1, 0, 15));
    EXPECT_THROW(timers.CreateClockTimer(DateTimeKind::Utc, TimeSpan(), Note('x')), ArgumentError);
}

TEST_F(TimeTest, TheDayTurnsAtThreeAndNeverGoesBackWithinAGame) {
    SetLocalTime(5, 2, 0);
    Daily& daily = Daily::Instance();
    daily.CurrentDayChanged += [&](Daily::Day from, Daily::Day to) { trace = from.ToString() + ">" + to.ToString(); };
    // The day turns at 3:00, so 2:00 on the 5th still belongs to the 4th, with one hour left.
    EXPECT_EQ(daily.CurrentDay().CalculateTimeRemaining(), TimeSpan::FromHours(1));
    SetLocalTime(5, 2, 59);
    EXPECT_EQ(trace, "");
    SetLocalTime(5, 3, 0);
    EXPECT_EQ(trace, "2024-03-04>2024-03-05");

    Storage::SaveAll();
    Storage::ClearStorageCache();
    // The clock now lies before the saved day, and the saved day wins. A new game has no such day
    // to keep and takes the 2nd from the clock.
    SetLocalTime(2, 12, 0);
    daily.CheckCurrentDay();
    EXPECT_EQ(daily.CurrentDay(), Daily::Day(2024, 3, 5));
    Storage::NewGame();
    EXPECT_EQ(trace, "2024-03-05>2024-03-02");
}

} // namespace
