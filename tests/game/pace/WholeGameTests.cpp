// The same player through the whole game. It takes some ten minutes of the release build, and so plays there only: its
// tests carry the label `long`.

#include "game/shell/cloud/StorageController.h"
#include "support/AutoPlayer.h"
#include <cstdlib>

namespace {

using Support::AutoPlayer;

/// How long a player who never pays may take to see every island.
constexpr double MaximumDays = 120;

/// A town kept as this player keeps it reads near a hundred percent on the happiness label, in its early levels too.
constexpr int KeptUntilLevel = 10;
constexpr double LeastHappiness = 80;
constexpr double MostHappiness = 150;

/// The data folder to play in: the one `CALVORIA_PACE_DATA` names, left behind with the city in it for the real game
/// to open, or a temporary one.
Support::EngineOptions Options() {
    Support::EngineOptions options;
    if (const char* folder = std::getenv("CALVORIA_PACE_DATA"); folder != nullptr && *folder != '\0')
        options.dataFolder = std::filesystem::absolute(folder);
    return options;
}

TEST(WholeGame, OpensAllTenIslandsWithinItsDaysAlwaysHasSomethingToDoAndKeepsItsTownContent) {
    const Support::EngineOptions options = Options();
    ASSERT_TRUE(!std::filesystem::exists(options.dataFolder) || std::filesystem::is_empty(options.dataFolder))
        << options.dataFolder << " is not empty.";
    Support::HeadlessEngine engine(options);
    Support::Playing::StartToWelcome(engine);
    Support::Playing::Play(engine, Support::Playing::Tutorial::Keep);
    AutoPlayer player(engine);
    player.PlayTutorial();
    const auto opened = [] {
        return std::ranges::all_of(AllIslands,
                                   [](Island island) { return KVBGameState::Instance()->IsIslandUnlocked(island); });
    };
    player.PlayUntil(MaximumDays, opened);
    player.PrintTimeline();
    StorageController::SaveAll();

    EXPECT_TRUE(opened());
    EXPECT_EQ(player.IdleVisits(), 0);
    for (const AutoPlayer::Reading& reading : player.Happiness()) {
        if (reading.level > KeptUntilLevel)
            break;
        EXPECT_TRUE(reading.percent >= LeastHappiness && reading.percent <= MostHappiness)
            << "At level " << reading.level << ", after " << reading.playedMinutes << " minutes played, the label read "
            << reading.percent << "%.";
    }
}

} // namespace
