/*
 * Checks what a player is given and told on the way through the game: level popups, the daily
 * reward with its streaks and reminders, the advisor's choice, the end of the tutorial and the
 * hint on busy cranes. The reward tests earn XP or move the clock, work through the popups in the
 * order in which they come, and compare the balance before and after. Level popups and the day's
 * reward take turns, so a test has to close the one in front before it can expect the next. The
 * clock moves either within a session or between runs of one installation.
 */
#include "../interface/CityTest.h"
#include "game/city/world_map/WorldMapController.h"
#include "game/economy/KVBGameState.h"
#include "game/economy/stats/KVBGameStats.h"
#include "game/progression/advisor/Advice.h"
#include "game/progression/rewards/DailyReward.h"
#include "game/progression/rewards/DailyRewardsManager.h"
#include "game/progression/rewards/popups/DailyRewardPopupState.h"
#include "game/progression/rewards/popups/LevelUpPopupState.h"
#include "game/progression/tutorial/KVBTutorialManager.h"
#include "game/world/buildings/KVBBuilderManager.h"
#include "support/Installation.h"

namespace {

using Support::HeadlessEngine;
using TALMOEngine::Currencies;
using Progression = CityTest;

TEST_F(Progression, TwoLevelsAtOnceShowTwoPopupsInTurn) {
    const Decimal before = KVBGameState::Instance()->Balance().GetValue(Currencies::Cash);
    // A single gain that crosses two levels, so both popups are asked for at the same moment and
    // have to wait for each other.
    KVBGameState::Instance()->EarnCurrencies({Currencies::XP, 500});
    for (const int level : {2, 3}) {
        Wait(1);
        EXPECT_TRUE(Sees(fmt::format("\"Congratulations! You have reached level {}!\"", level)));
        TapOn("\"Continue\"");
        // The day's reward, which begins at the second level, comes in between.
        if (level == 2) {
            Wait(1);
            ASSERT_TRUE(PopupManager::Instance()->IsPopupOpen<DailyRewardPopupState>());
            Back();
        }
    }
    EXPECT_FALSE(PopupManager::Instance()->IsShowingPopup());
    // Closing the day's reward collects it.
    const DailyReward firstDay = DailyReward::LoadStreaks().front().front();
    // The sum below counts cash alone, so a first day that paid in something else would make it
    // meaningless.
    ASSERT_EQ(firstDay.Currency, Currencies::Cash);
    // Covers the whole sequence, popups and all: were the first day worth 1000, the gain would
    // have to be 111000. A reward paid twice or left out shows up here.
    EXPECT_EQ(KVBGameState::Instance()->Balance().GetValue(Currencies::Cash) - before, 110000 + firstDay.Value);
}

TEST(DailyRewards, AStreakGoesOnDayByDayAndAMissedDayBeginsTheNext) {
    // One start of the game: how many days after the previous one it comes, the streak and the day
    // in it whose reward is due, both counted from 0, and the days in a row that the statistics
    // then hold.
    struct Visit {
        int daysLater;
        std::size_t streak;
        std::size_t day;
        int daysPlayedInARow;
    };
    Support::Installation game;
    game.Run([](HeadlessEngine& engine) {
        Support::Playing::StartToCity(engine);
        // Set in a run of its own, so that the visits below start with a level from the save that
        // is high enough for daily rewards.
        KVBGameState::Instance()->SetLevel(10);
    });
    // The days in a row that the statistics count are those after the first.
    for (const Visit visit : {Visit{0, 0, 0, 0}, {1, 0, 1, 1}, {1, 0, 2, 2}, {2, 1, 0, 0}}) {
        // The last visit comes two days after the one before it. The day between is missed, so the
        // offer moves from day 2 of streak 0 to day 0 of streak 1, and the count of days in a row
        // falls from 2 to 0.
        game.options.now = game.options.now.AddDays(visit.daysLater);
        game.Run([visit](HeadlessEngine& engine) {
            Support::Playing::StartToCity(engine);
            const DailyReward reward = DailyReward::LoadStreaks()[visit.streak][visit.day];
            const Currencies before = KVBGameState::Instance()->Balance();
            Support::Playing::Tap(engine, "Today/rewards.collect");
            engine.Wait(1);
            // Compares whole balances, so no other currency may have changed either.
            EXPECT_EQ(KVBGameState::Instance()->Balance() - before, Currencies(reward.Currency, reward.Value));
            EXPECT_EQ(KVBGameStats::Instance()->DaysPlayedStreak(), visit.daysPlayedInARow);
        });
    }
    // The clock stands where the last visit left it, so the same day, already collected, must not
    // be offered again.
    game.Run([](HeadlessEngine& engine) {
        Support::Playing::StartToCity(engine);
        engine.Wait(1);
        EXPECT_FALSE(PopupManager::Instance()->IsPopupOpen<DailyRewardPopupState>());
    });
}

TEST_F(Progression, ADayThatEndsDuringPlayBringsTheNextRewardWithTheNextLevel) {
    // Earns just the XP for that many levels, then closes level popups for as long as another one
    // follows, which leaves the day's reward in front if it is due.
    const auto levelUp = [this](int levels) {
        KVBGameState::Instance()->EarnCurrencies({Currencies::XP, KVBGameState::Instance()->GetXpForLevelsUp(levels)});
        Settle();
        while (PopupManager::Instance()->IsPopupOpen<LevelUpPopupState>())
            TapOn("\"Continue\"");
    };
    const std::vector<DailyReward> streak = DailyReward::LoadStreaks().front();
    // Up to the level at which the rewards begin.
    int levels = DailyReward::LoadMinimumLevel() - 1;
    for (const DailyReward& reward : {streak[0], streak[1]}) {
        // The first round uses the levels still needed and leaves 1 for the next: with a minimum
        // level of 5 it would gain 4 levels, and then one.
        levelUp(std::exchange(levels, 1));
        ASSERT_TRUE(PopupManager::Instance()->IsPopupOpen<DailyRewardPopupState>());
        const Currencies before = KVBGameState::Instance()->Balance();
        TapOn("Today/rewards.collect");
        EXPECT_EQ(KVBGameState::Instance()->Balance() - before, Currencies(reward.Currency, reward.Value));
        clocks.Advance(TimeSpan::FromDays(1).TotalSeconds());
    }
}

// The popup of a day that ends while it is open pays that day's reward, and the next day's popup follows with its own.
TEST_F(Progression, ARewardWhoseDayEndsWhileItIsOfferedPaysWhatItShowed) {
    const auto gainLevels = [](int levels) {
        KVBGameState::Instance()->EarnCurrencies({Currencies::XP, KVBGameState::Instance()->GetXpForLevelsUp(levels)});
    };
    const std::vector<std::vector<DailyReward>> streaks = DailyReward::LoadStreaks();
    gainLevels(3);
    Settle();
    while (PopupManager::Instance()->IsPopupOpen<LevelUpPopupState>())
        TapOn("\"Continue\"");
    ASSERT_TRUE(PopupManager::Instance()->IsPopupOpen<DailyRewardPopupState>());
    // Uncollected, the day breaks the streak, and the next begins.
    clocks.Advance(TimeSpan::FromDays(1).TotalSeconds());
    // This level is gained while the day's popup is still open, so the popup's own day is already
    // over when its reward is collected below.
    gainLevels(1);
    Settle();
    // The open popup pays the first day of the first streak, as it showed. The next one pays the
    // first day of the second streak, because the day ended uncollected.
    for (const DailyReward& reward : {streaks[0][0], streaks[1][0]}) {
        while (PopupManager::Instance()->IsPopupOpen<LevelUpPopupState>())
            TapOn("\"Continue\"");
        ASSERT_TRUE(PopupManager::Instance()->IsPopupOpen<DailyRewardPopupState>());
        // Read after the level popups are gone, to keep what they pay out of the difference.
        const Currencies before = KVBGameState::Instance()->Balance();
        TapOn("Today/rewards.collect");
        EXPECT_EQ(KVBGameState::Instance()->Balance() - before, Currencies(reward.Currency, reward.Value));
    }
    Settle();
    EXPECT_FALSE(PopupManager::Instance()->IsPopupOpen<DailyRewardPopupState>());
}

// From now, so that one already due is as far in the past as it is due.
TEST_F(Progression, TheDaysRemindersCountTheSecondsFromNow) {
    // Gains just enough levels to reach the one at which daily rewards begin; the manager must
    // have started before its reminders mean anything.
    KVBGameState::Instance()->EarnCurrencies(
        {Currencies::XP, KVBGameState::Instance()->GetXpForLevelsUp(DailyReward::LoadMinimumLevel() - 1)});
    Settle();
    ASSERT_TRUE(DailyRewardsManager::Instance()->HasStarted());
    struct Case {
        bool collected;
        DateTime now;
        std::vector<int> delays;
    };
    // The day ends at midnight; the reminders fall at noon and at six, of that day or, once collected, of the next.
    const Case cases[]{
        {false, DateTime(2027, 1, 4, 15, 0, 0, DateTimeKind::Utc).AddSeconds(0.7), {-10800, 10799}},
        {false, {2027, 1, 5, 3, 0, 0, DateTimeKind::Utc}, {-54000, -32400}},
        {true, {2027, 1, 5, 3, 0, 0, DateTimeKind::Utc}, {32400, 54000}},
        {true, {2027, 1, 6, 0, 0, 0, DateTimeKind::Utc}, {-43200, -21600}},
        {true, {2100, 1, 1, 0, 0, 0, DateTimeKind::Utc}, {-2000000000, -2000000000}},
    };
    for (const Case& when : cases) {
        // Collects before the clock is moved, and so at the time of the previous case. The third
        // case collects at three on 5 January, as the second left it, and its reminders fall at
        // noon and at six of that day.
        if (when.collected)
            DailyRewardsManager::Instance()->Collect();
        clocks.utcNow = when.now;
        std::vector<int> delays;
        // Fractions are cut towards zero: at 0.7 seconds past three in the afternoon, noon is
        // 10800.7 seconds ago and gives -10800, while six is 10799.3 ahead and gives 10799.
        for (const auto& reminder : DailyRewardsManager::Instance()->GetNotifications())
            delays.push_back(reminder->Seconds());
        // From 2027 to 2100 is some 2.3 billion seconds, more than a 32-bit int can hold, so the
        // last case expects the delay to stop at -2000000000.
        EXPECT_EQ(delays, when.delays) << when.now.ToString();
    }
}

TEST(CityAdvice, FollowsWhatIsLacking) {
    using enum KVBEnums::AdviceType;
    // Most cases sit beside a limit. 1000 less 950 lacks 50 and asks for decorations, while 951
    // passes. 84 of 100 goes on building, 86 buys land. With 500 against 300 the gap of 200 asks
    // for jobs, but at 96 of 100 land comes first if the last field is true. An empty city gets
    // decorations with an amount of 0.
    const std::pair<Advice::City, Advice> cases[]{
        {{}, {BuildDecorations, 0}},
        {{1000, 950, 1000, 0, 100, true}, {BuildDecorations, 50}},
        {{1000, 951, 1000, 84, 100, true}, {ContinueBuilding}},
        {{1000, 951, 1000, 86, 100, true}, {BuyLand}},
        {{500, 900, 300, 96, 100, true}, {BuyLand}},
        {{500, 900, 300, 96, 100, false}, {CreateJobs, 200}},
        {{300, 900, 500, 0, 0, true}, {BuildHouses, 200}},
        {{0, 20, 0, 0, 0, true}, {AttractPeople, 20}},
    };
    for (const auto& [city, advice] : cases)
        EXPECT_EQ(Advice::For(city), advice) << city.housing << " " << city.happiness << " " << city.usedElements;
}

using Tutorial = Support::EngineTest;

TEST_F(Tutorial, QuittingItJustBeforeOpeningTheMapStillEndsItOnce) {
    Support::Playing::StartToWelcome(*this);
    Support::Playing::Play(*this, Support::Playing::Tutorial::Keep);
    int finished = 0;
    // Counts the event instead of asking for a state, since a second ending would leave the state
    // looking the same.
    KVBTutorialManager::Instance()->TutorialFinishedEvent += [&] { ++finished; };
    Wait(1.5);
    KVBTutorialManager::Instance()->QuitTutorial();
    for (int time = 0; time < 3; ++time) {
        // The first toggle follows the quitting with no frame in between. The two after it make
        // sure that using the map again does not end the tutorial a second time.
        WorldMapController::Instance()->ToggleWorldMap({}, false);
        Wait(4);
        EXPECT_EQ(finished, 1);
    }
}

TEST_F(Progression, TheHintOnBusyCranesComesUntilItIsAnswered) {
    // As a new game has it, once the tutorial is over.
    KVBTutorialManager::Instance()->Owner().Require<TALMOEngine::Serializing>().Import(Save::NewDictionary(
        {{"tutorialState", static_cast<int>(KVBEnums::KVBTutorialState::Finished)}, {"cranePopupShown", false}}));
    // Raises the event by hand, so that no five buildings have to be under construction, and tells
    // whether the hint came up.
    const auto allBusy = [this] {
        KVBBuilderManager::Instance()->BuildCountChangedEvent(5, 5);
        Settle();
        return Sees(
            "\"All 5 of your cranes are busy. Tap the crane to see what they are working on, or to speed them up.\"");
    };
    // One crane is still free, so no hint is due.
    KVBBuilderManager::Instance()->BuildCountChangedEvent(4, 5);
    Settle();
    EXPECT_FALSE(PopupManager::Instance()->IsShowingPopup());
    EXPECT_TRUE(allBusy());
    // Closing the hint counts as the answer, after which the same event must stay silent.
    Back();
    EXPECT_FALSE(allBusy());
}

} // namespace
