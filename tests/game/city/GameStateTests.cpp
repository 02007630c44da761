/*
 * Checks how the game state keeps its books: balances split into earned and given money,
 * experience turning into levels and rewards, sums shared by the islands, and the tables that
 * price time and cash in gold. The tests act on the live state that the fixture reaches through
 * State() and read the outcome back from the same object. Where a new game's starting balance
 * would get in the way, they compare differences instead of totals.
 */
#include "TownTest.h"
#include "game/economy/currencies/GoldCostUtility.h"

namespace {

using GameStateTest = TownTest;
using TALMOEngine::Currencies;

Currencies Gold(int amount) {
    return {Currencies::Gold, amount};
}

Currencies Xp(int amount) {
    return {Currencies::XP, amount};
}

// Spending drains the earned part first: 90 Gold takes the 70 left there and then 20 of the 50
// given. SetBalance and GiveCurrencies count for nothing in CurrenciesEarned, so that total ends
// at 40, while spending adds up to 30 + 90 = 120.
TEST_F(GameStateTest, SpendsWhatWasEarnedBeforeWhatWasGiven) {
    const auto parts = [] {
        return std::pair(State().EarnedBalance().GetValue("Gold").ToInt32(),
                         State().GiftedBalance().GetValue("Gold").ToInt32());
    };
    State().SetBalance(Gold(100));
    State().GiveCurrencies(Gold(50));
    EXPECT_TRUE(State().SpendCurrencies(Gold(30)));
    EXPECT_EQ(parts(), std::pair(70, 50));
    EXPECT_TRUE(State().SpendCurrencies(Gold(90)));
    EXPECT_EQ(parts(), std::pair(0, 30));
    State().EarnCurrencies(Gold(40));
    State().GiveCurrencies(Gold(10));
    EXPECT_EQ(parts(), std::pair(40, 40));
    EXPECT_EQ(State().CurrenciesEarned(), Gold(40));
    EXPECT_EQ(State().CurrenciesSpent(), Gold(120));
}

// The callback earns experience while the spending is still under way, so one change is nested in
// another. Summing the differences of all events shows an overlap: were the 7 XP reported by both,
// the sum would hold 14.
TEST_F(GameStateTest, WhatAPurchaseEarnsIsAnnouncedOnce) {
    Currencies announced;
    State().BalanceChangedEvent +=
        [&](const Currencies& before, const Currencies& after, const Tracked*) { announced += after - before; };
    State().SpendCurrencies(Gold(5), [](bool, const Currencies&) { State().EarnCurrencies(Xp(7)); });
    EXPECT_EQ(announced, Xp(7) - Gold(5));
}

TEST_F(GameStateTest, GivenExperienceBringsSeveralLevelsWhoseRewardsArePaidOnce) {
    std::vector<int> levels;
    State().LevelledUp += [&](int level) { levels.push_back(level); };
    // 864 is exactly the threshold that ends level 3, so one gift passes 200, 492 and 864 and
    // arrives at level 4.
    State().GiveCurrencies(Xp(864));
    EXPECT_THAT(levels, testing::ElementsAre(2, 3, 4));
    EXPECT_FALSE(State().GiftedBalance().ContainsPositive("XP"));

    const Decimal before = Cash();
    State().GiveLevelUpReward();
    // The second call must find nothing pending, or the difference below would be larger than the
    // three rewards.
    State().GiveLevelUpReward();
    EXPECT_EQ(Cash() - before, 50000 + 60000 + 70000);
}

TEST_F(GameStateTest, TheCurveIsFixedUpToTwelveAndThenFollowsTheIncome) {
    Stats().AddGlobalProfitPerHour(Xp(600));
    State().EarnCurrencies(Xp(8864));
    std::vector<int> thresholds;
    // Entry n is the experience at which level n is left. 8864 is entry 12, so the player stands
    // at level 13 and the loop yields fourteen entries, the last lying 2383 further on.
    for (int level = 0; level <= State().Level(); ++level)
        thresholds.push_back(State().GetXpForLevel(level));
    EXPECT_THAT(thresholds,
                testing::ElementsAre(0, 200, 492, 864, 1316, 1848, 2460, 3152, 3924, 4859, 5824, 7159, 8864, 11247));
}

TEST_F(GameStateTest, LevelsAsARewardCountFromWhereThePlayerStands) {
    // Level 5 runs from 1316 to 1848, a span of 532, and this puts the player a quarter of the way
    // in. One and a half levels are then the remaining 0.75 of 532 and 0.75 of the next span, 612:
    // 399 + 459 = 858.
    State().EarnCurrencies(Xp(1316 + 532 / 4));
    EXPECT_EQ(State().GetXpForLevelsUp(1.5_m), 0.75_m * 532 + 0.75_m * 612);
}

TEST_F(GameStateTest, ExperienceStopsAtTheLastLevelUnlessLevelsAreGenerated) {
    State().EarnCurrencies(Xp(5'000'000));
    const int last = State().GetXpForLevel(99);
    EXPECT_EQ(State().Level(), 99);
    EXPECT_EQ(State().Balance().GetValue("XP"), last);
    // Clears the rewards of the levels up to 99, so that the reward read below is that of level
    // 100 alone.
    State().GiveLevelUpReward();

    State().SetValue(KVBGameState::UseGeneratedLevelSystemKey, true);
    State().EarnCurrencies(Xp(1));
    EXPECT_EQ(State().Level(), 100);
    EXPECT_EQ(State().LevelUpReward(), Gold(20));
    EXPECT_EQ(State().GetXpForLevel(105), last + 6 * 50000);
}

TEST_F(GameStateTest, ALoadMendsThresholdsAndSumsAndCreditsWhatWasPending) {
    const Decimal goldBefore = State().Balance().GetValue("Gold");
    // The thresholds fall from 500 to 100 in the middle. The load lifts the later entries by 500,
    // to 600 and 800, and experience is raised to the 800 at which level 5 begins.
    State().SetValue(KVBGameState::RequiredXPValuesKey,
                     std::make_shared<Save::Array>(Save::Array{0, 200, 500, 100, 300}));
    State().SetLevel(5);
    State().SetUnprocessedChestGold(8);
    State().SetValue(KVBGameState::LevelUpRewardKey, Gold(3));
    State().AddGlobal(CitySums::Jobs, 17);

    // Fetched before Destroy, because State() goes through the component that is about to
    // disappear.
    Engine::Object& object = State().Owner();
    State().Destroy();
    Step();
    object.Add<KVBGameState>(KVBGameState::Settings{});
    Step();

    EXPECT_EQ(State().GetXpForLevel(3), 600);
    EXPECT_EQ(State().GetXpForLevel(5), 800 + 532);
    EXPECT_EQ(State().Balance().GetValue("XP"), 800);
    // 8 from the chests and 3 from the pending reward.
    EXPECT_EQ(State().Balance().GetValue("Gold") - goldBefore, 11);
    EXPECT_EQ(State().GlobalJobs(), 0);
}

TEST_F(GameStateTest, IslandsAndConnectionsAreUnlockedOnce) {
    for (int time = 0; time < 2; ++time) {
        State().SetIslandUnlocked(Island::VolcanoVitus);
        State().SetConnectionUnlocked(Island::VolcanoVitus, Island::JungleSlush);
    }
    EXPECT_EQ(State().GetValue(KVBGameState::IslandConnectionsKey, ""), ":3-7:");
    EXPECT_EQ(Stats().NumberOfIslandsUnlocked(), 2);
    EXPECT_FALSE(State().IsIslandUnlocked(Island::None));
}

TEST_F(GameStateTest, TransportLimitsWhatAnIslandMayUseOfTheOthers) {
    auto& remote = island->Owner().AddChild("Remote").Add<KVBIslandState>(
        Island::DesertShore,
        KVBIslandState::Settings{.baseTransport = 15, .baseHappiness = 10, .infiniteTransport = false});
    remote.AddHousing(30);
    island->IslandState().AddHappiness(100 - State().GlobalHappiness());
    // Its own 10 and no more than the 15 that its transport can bring, however much the others
    // have.
    EXPECT_EQ(remote.AvailableHappiness(), 25);
    island->IslandState().AddHousing(95);
    EXPECT_EQ(remote.AvailableHappiness(), 10);
    remote.SetPropagate(false);
    EXPECT_EQ(State().GlobalHousing(), 95);
}

TEST(GoldCosts, FollowTheTables) {
    using namespace GoldCostUtility;
    constexpr int Hour = 3600;
    // The limits are inclusive: an hour costs 1 and a second more costs 2. Negative time still
    // costs the minimum.
    for (const auto& [seconds, gold] : {std::pair(-5, 1),
                                        {Hour, 1},
                                        {Hour + 1, 2},
                                        {5 * Hour, 4},
                                        {47 * Hour + 1, 12},
                                        {380 * Hour, 29},
                                        {380 * Hour + 1, 30}})
        EXPECT_EQ(GetSpeedupCostGoldForSeconds(seconds), gold) << seconds;
    // The share of the price that is missing, rounded up: with 99 of 100 in hand, a tenth of a
    // Gold becomes 1.
    for (const auto& [cash, gold] : {std::pair(0, 10), {50, 5}, {99, 1}, {150, 0}})
        EXPECT_EQ(GetGoldCostForMissingCash(cash, 100, 10), gold) << cash;
    EXPECT_EQ(GetGoldCostForMissingCash(5, 0, 10), 0);
}

} // namespace
