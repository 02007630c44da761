// A player who never pays, coming back a few times a day, against the pace that the game promises.

#include "support/AutoPlayer.h"
#include "support/Installation.h"

namespace {

using Support::AutoPlayer;

/// Four visits a day, ten minutes each, spread evenly.
constexpr double VisitSeconds = 10 * 60;
constexpr double AbsenceSeconds = 6 * 3600 - VisitSeconds;
/// How long a player who never pays may take to see every island.
constexpr double MaximumDays = 120;

void PrintTimeline(const AutoPlayer& player) {
    for (const AutoPlayer::Milestone& milestone : player.Timeline())
        fmt::print("{:>9.1f} min played {:>7.1f} h since the start   {}\n", milestone.playedMinutes,
                   milestone.calendarHours, milestone.what);
    std::fflush(stdout);
}

/// Plays visits until `done`, or for at most that many days.
void PlayUntil(AutoPlayer& player, double days, const Delegate<bool()>& done) {
    while (!done() && player.CalendarHours() < days * 24) {
        player.Visit(VisitSeconds);
        const KVBGameState& state = *KVBGameState::Instance();
        fmt::print("after {:.0f} min played, {:.1f} h: level {}, {}\n", player.PlayedMinutes(), player.CalendarHours(),
                   state.Level(), state.Balance().ToString());
        std::fflush(stdout);
        if (!done())
            player.Away(AbsenceSeconds);
    }
}

TEST(AutoPlay, ReachesLevelFiveInAQuarterOfAnHourAndTheSecondIslandWithinThreeDays) {
    Support::HeadlessEngine engine;
    Support::Playing::StartToCity(engine);
    AutoPlayer player(engine);
    PlayUntil(player, 3, [&] { return player.When(AutoPlayer::IslandName(Island::BountyBreeze)) != nullptr; });
    PrintTimeline(player);

    const AutoPlayer::Milestone* five = player.When(AutoPlayer::LevelName(5));
    ASSERT_NE(five, nullptr);
    EXPECT_LE(five->playedMinutes, 15);
    const AutoPlayer::Milestone* second = player.When(AutoPlayer::IslandName(Island::BountyBreeze));
    ASSERT_NE(second, nullptr);
    EXPECT_LE(second->calendarHours, 72);
    EXPECT_EQ(player.IdleVisits(), 0);
}

/// The whole game, which takes a quarter of an hour of the release build and so is left out of the regular tests:
/// `game_balance_tests --gtest_also_run_disabled_tests --gtest_filter=AutoPlay.*` runs it, and prints the timeline
/// that docs/content.md shows.
TEST(AutoPlay, DISABLED_OpensAllTenIslandsInTheEnd) {
    Support::HeadlessEngine engine;
    Support::Playing::StartToCity(engine);
    AutoPlayer player(engine);
    const auto opened = [&] {
        return std::ranges::all_of(AllIslands,
                                   [](Island island) { return KVBGameState::Instance()->IsIslandUnlocked(island); });
    };
    PlayUntil(player, MaximumDays, opened);
    PrintTimeline(player);

    EXPECT_TRUE(opened());
    EXPECT_EQ(player.IdleVisits(), 0);
}

} // namespace
