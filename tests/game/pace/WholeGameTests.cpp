// The same player through the whole game. It takes some ten minutes of the release build, and so plays there only: its
// tests carry the label `long`.

#include "support/AutoPlayer.h"

namespace {

using Support::AutoPlayer;

/// How long a player who never pays may take to see every island.
constexpr double MaximumDays = 120;

TEST(WholeGame, OpensAllTenIslandsWithinItsDaysAndAlwaysHasSomethingToDo) {
    Support::HeadlessEngine engine;
    Support::Playing::StartToCity(engine);
    AutoPlayer player(engine);
    const auto opened = [] {
        return std::ranges::all_of(AllIslands,
                                   [](Island island) { return KVBGameState::Instance()->IsIslandUnlocked(island); });
    };
    player.PlayUntil(MaximumDays, opened);
    player.PrintTimeline();

    EXPECT_TRUE(opened());
    EXPECT_EQ(player.IdleVisits(), 0);
}

} // namespace
