// A player who never pays, coming back a few times a day, against the pace that the game promises for its first days.

#include "support/AutoPlayer.h"

namespace {

using Support::AutoPlayer;

TEST(AutoPlay, ReachesLevelFiveInAQuarterOfAnHourAndTheSecondIslandWithinThreeDays) {
    Support::HeadlessEngine engine;
    Support::Playing::StartToWelcome(engine);
    Support::Playing::Play(engine, Support::Playing::Tutorial::Keep);
    AutoPlayer player(engine);
    player.PlayTutorial();
    player.PlayUntil(3, [&] { return player.When(AutoPlayer::IslandName(Island::BountyBreeze)) != nullptr; });
    player.PrintTimeline();

    const AutoPlayer::Milestone* five = player.When(AutoPlayer::LevelName(5));
    ASSERT_NE(five, nullptr);
    EXPECT_LE(five->playedMinutes, 15);
    const AutoPlayer::Milestone* second = player.When(AutoPlayer::IslandName(Island::BountyBreeze));
    ASSERT_NE(second, nullptr);
    EXPECT_LE(second->calendarHours, 72);
    EXPECT_EQ(player.IdleVisits(), 0);
}

} // namespace
