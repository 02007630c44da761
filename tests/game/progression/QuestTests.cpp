/*
 * Runs a headless game and checks its tree of quests: the declared ones, the levels that the tree
 * generates, and the three drawn for the day. A test raises a number in the game state or in the
 * statistics, and then reads from the tree's nodes or from the quest popup what that number has
 * achieved. Tree, state and statistics are reached through their singletons, so the helpers need a
 * running engine. The tests on the fixture play a single session, while those over restarts run
 * one installation several times, so that what a later run sees has come through the save.
 */
#include "../interface/CityTest.h"
#include "base/text/ParsingUtils.h"
#include "base/text/Text.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "framework/storage/Storage.h"
#include "game/economy/KVBGameState.h"
#include "game/economy/stats/KVBGameStats.h"
#include "game/progression/quests/KVBDailyQuestManager.h"
#include "game/progression/tree/DependencyTree.h"
#include "game/progression/tree/GameStateDependencies.h"
#include "support/Installation.h"

namespace {

using Engine::DependencyTree::Dependency;
using Engine::DependencyTree::DependencyTree;
using Support::HeadlessEngine;
using TALMOEngine::Currencies;
using Quests = CityTest;

// Finds generated levels by their identifier as well as declared quests. Where a node may not
// exist yet, the tests ask ContainsDependency instead.
Dependency& Node(std::string_view identifier) {
    return DependencyTree::Instance()->Item(identifier);
}

// The balance at the moment of the call, so that the difference between two calls is what was paid
// in between.
Decimal Cash() {
    return KVBGameState::Instance()->Balance().GetValue(Currencies::Cash);
}

// Asks for the quest at 0, 1, 2 and so on until the manager answers null, with the size of the
// list so far as the next index. The result keeps the manager's order and owns its strings, so it
// stays valid when the quests change.
std::vector<std::string> TodaysQuests() {
    std::vector<std::string> identifiers;
    while (const Dependency* quest =
               KVBDailyQuestManager::Instance()->GetActiveQuestAt(static_cast<int>(identifiers.size())))
        identifiers.push_back(quest->Identifier());
    return identifiers;
}

/// A target drawn from several comes with the reward at the same place in its list.
void ExpectDrawnPairs() {
    for (const std::string& identifier : TodaysQuests()) {
        // The drawn value and the lists that it comes from are properties of the quest's first
        // child, not of the quest.
        const Dependency& target = *Node(identifier).Children().at(0);
        const std::string values = target.GetProperty("possible-values");
        const std::string rewards = target.GetProperty("possible-rewards");
        // Without a list nothing was drawn, and there is no pair to check.
        if (values.empty())
            continue;
        SCOPED_TRACE(identifier);
        // The pieces are string views, which own no text, so the lists are held in named strings
        // that outlive them.
        const std::vector<std::string_view> drawnFrom = Text::Split(values, '|');
        const auto drawn = std::ranges::find(drawnFrom, target.GetProperty("min"));
        ASSERT_NE(drawn, drawnFrom.end());
        // Were the values "5|10|20" and the drawn one "10", its place would be 1 and the reward
        // the second in the list. A shorter list of rewards makes at() throw, which fails the
        // test.
        const std::string_view reward =
            Text::Split(rewards, '|').at(static_cast<std::size_t>(drawn - drawnFrom.begin()));
        EXPECT_EQ(target.Reward(), TALMOEngine::Currencies::TryParse(reward).value());
    }
}

TEST_F(Quests, EveryConditionWatchesAKeyThatIsWrittenAndNoneIsMetAtTheStart) {
    using Engine::DependencyTree::GameStateDependency;
    using Engine::DependencyTree::GameStatsDependency;
    // What a condition watches: of the game state, or of the statistics.
    std::set<std::pair<bool, std::string>> watched;
    // The first pass gathers the keys, which are looked up further down, once the two late ones
    // have been written.
    DependencyTree::Instance()->Traverse([&](Dependency& node) {
        const std::string key = node.GetProperty("key");
        if (key.empty())
            return;
        SCOPED_TRACE(node.Identifier() + " " + key);
        EXPECT_FALSE(node.Identifier().empty());
        EXPECT_TRUE(dynamic_cast<GameStateDependency*>(&node) || dynamic_cast<GameStatsDependency*>(&node));
        // True stands for the game state and false for the statistics. The set keeps a key once,
        // however many conditions watch it.
        watched.emplace(dynamic_cast<GameStateDependency*>(&node) != nullptr, key);
        // A condition pays one currency of its own, or else carries a list from which its reward
        // is drawn.
        EXPECT_TRUE(node.Reward().KeyCount() == 1 || !node.GetProperty("possible-rewards").empty());
        // The node is a condition, its parent the quest. Conditions directly under a quest of the
        // main pool are checked, and those of the daily quests that are active today; the other
        // daily quests are left out.
        if (node.Parent()->Parent() == &Node("quests") ||
            KVBDailyQuestManager::Instance()->IsActiveDailyQuest(*node.Parent())) {
            EXPECT_FALSE(node.IsAchieved());
        }
    });
    // Lower bounds, so that new quests can be added without a change here.
    EXPECT_GE(Node("quests").Children().size(), 25u);
    EXPECT_GE(Node("daily_quests").Children().size(), 12u);
    // An anonymous quest keeps no record, and so could be claimed again and again.
    for (const Dependency* pool : DependencyTree::Instance()->Root().Children())
        for (const Dependency* quest : pool->Children())
            EXPECT_FALSE(quest->Identifier().empty()) << "in " << pool->Identifier();
    EXPECT_TRUE(DependencyTree::Instance()->ContainsDependency("videos_gold"));

    // These two are written at their first use.
    TapOn("Advisor");
    KVBGameStats::Instance()->AddNumberOfExpansionsPurchasedWithGold(1);
    for (const auto& [isOfState, key] : watched) {
        // Both branches are cast to the shared base because the conditional operator needs one
        // common type.
        const TALMOEngine::PersistentState& state =
            isOfState ? static_cast<TALMOEngine::PersistentState&>(*KVBGameState::Instance())
                      : static_cast<TALMOEngine::PersistentState&>(*KVBGameStats::Instance());
        // A misspelt key would read as its default and leave the quest without progress, with no
        // error to show for it. Asking whether the key exists at all brings that out.
        EXPECT_TRUE(state.ContainsValue(key)) << key << (isOfState ? " of the state" : " of the statistics");
    }
}

TEST_F(Quests, GeneratedLevelsAskForMoreEachTimeAndPayInOneCurrency) {
    const DependencyTree& tree = *DependencyTree::Instance();
    // Puts the iteration in place of "[#]" and parses the result: a minimum of "[#]00" would give
    // 300 at iteration 3.
    const auto target = [](const Engine::DependencyTree::DependencyTemplate& pattern, int iteration) {
        return ParsingUtils::ParseInt(Text::Replace(pattern.Properties.At("min"), "[#]", std::to_string(iteration)));
    };
    for (const Dependency* quest : Node("quests").Children()) {
        if (quest->AutoGenCount() == 0)
            continue;
        SCOPED_TRACE(quest->Identifier());
        // A quest that stayed achieved would hide the levels that it makes.
        EXPECT_FALSE(quest->StayAchieved());
        // With a step of zero the next level would repeat the same number and target.
        EXPECT_GT(quest->AutoGenIterationStep(), 0);
        const auto* pattern = tree.TryGetTemplate(quest->AutoGenTemplate());
        ASSERT_TRUE(pattern);
        // The sign gives way to the level's number; without it the generated levels would all
        // share one identifier.
        EXPECT_TRUE(Text::Contains(pattern->Identifier, "#"));
        EXPECT_EQ(TALMOEngine::Currencies::TryParse(pattern->Properties.At("reward")).value().KeyCount(), 1);
        const int first = quest->AutoGenIterationStart();
        EXPECT_LT(target(*pattern, first), target(*pattern, first + quest->AutoGenIterationStep()));
        // The highest target among the levels written by hand. Those made from the pattern are
        // told by their prefix: for "buildings_more_#", "buildings_more_3" is passed over and
        // "buildings_1" counts. The first generated level must ask for more than this, or it would
        // be met as soon as it appears.
        int fixedTarget = 0;
        for (const Dependency* level : quest->Children())
            if (!level->Identifier().starts_with(Text::Replace(pattern->Identifier, "#", "")))
                fixedTarget = std::max(fixedTarget, level->ProgressMaximumValue());
        EXPECT_LT(fixedTarget, target(*pattern, first));
    }
}

TEST_F(Quests, DailyTargetsDrawARewardOfOneCurrencyWithEachValue) {
    // Goes through the tree instead of today's quests, so that lists which were not drawn from
    // today are checked too.
    DependencyTree::Instance()->Traverse([](Dependency& node) {
        const std::string values = node.GetProperty("possible-values");
        if (values.empty())
            return;
        SCOPED_TRACE(node.Identifier());
        const std::string possibleRewards = node.GetProperty("possible-rewards");
        const std::vector<std::string_view> rewards = Text::Split(possibleRewards, '|');
        // The reward is taken from the same place as the value, so lists of different lengths
        // would leave a value without its reward.
        EXPECT_EQ(Text::Split(values, '|').size(), rewards.size());
        for (const std::string_view reward : rewards)
            EXPECT_EQ(TALMOEngine::Currencies::TryParse(reward).value_or(TALMOEngine::Currencies()).KeyCount(), 1)
                << reward;
    });
}

TEST_F(Quests, AllOfTodaysQuestsDoneCountOnce) {
    using Engine::DependencyTree::GameStateDependency;
    ASSERT_EQ(TodaysQuests().size(), 3u);
    const int before = KVBGameStats::Instance()->NumberOfTimesAllDailyQuestsCompleted();
    // The list is made once, before the first quest is met, so completing quests cannot disturb
    // the loop.
    for (const std::string& identifier : TodaysQuests()) {
        SCOPED_TRACE(identifier);
        Dependency& target = *Node(identifier).Children().at(0);
        // Holds before the first, the second and the third quest is done, so a part of the day's
        // quests does not count.
        EXPECT_EQ(KVBGameStats::Instance()->NumberOfTimesAllDailyQuestsCompleted(), before);
        TALMOEngine::PersistentState& state =
            dynamic_cast<GameStateDependency*>(&target)
                ? static_cast<TALMOEngine::PersistentState&>(*KVBGameState::Instance())
                : static_cast<TALMOEngine::PersistentState&>(*KVBGameStats::Instance());
        const std::string key = target.GetProperty("key");
        // Adds the whole target to what is there, which is enough whether the quest counts from
        // zero or from the value at which it began: 40 with a target of 5 becomes 45.
        state.SetValue(key, state.GetValue(key, 0) + target.ProgressMaximumValue());
        EXPECT_TRUE(Node(identifier).IsAchieved());
    }
    EXPECT_EQ(KVBGameStats::Instance()->NumberOfTimesAllDailyQuestsCompleted(), before + 1);
    // More progress after the day is complete must not count the same day again.
    KVBGameStats::Instance()->AddGlobalBuildingsBuilt(100);
    EXPECT_EQ(KVBGameStats::Instance()->NumberOfTimesAllDailyQuestsCompleted(), before + 1);
}

TEST_F(Quests, GeneratedLevelsThatAreMetAlreadyFollowOneAnother) {
    // One jump meets several levels at once, and each level that is met has to bring forth the
    // next. At 320 the chain stops at the first unmet one: level 3 is met, level 4 exists but is
    // open, and level 5 has not been made.
    KVBGameStats::Instance()->AddGlobalBuildingsBuilt(320);
    EXPECT_TRUE(Node("buildings_more_3").IsAchieved());
    EXPECT_FALSE(Node("buildings_more_4").IsAchieved());
    EXPECT_FALSE(DependencyTree::Instance()->ContainsDependency("buildings_more_5"));
}

TEST_F(Quests, ALevelWithoutATargetShowsItsBarEmpty) {
    KVBGameStats::Instance()->AddGlobalBuildingsBuilt(3);
    // Nothing above zero is the target now.
    const Engine::DependencyTree::Properties targetOfZero{{"min", ""}, {"max", "0"}};
    DependencyTree::Instance()->Mutate([&] { Node("buildings_1").Reset(&targetOfZero); });
    TapOn("Quests");
    const Engine::Object* row = Engine::Object::Find("Interface")->FindDescendant("buildings", Engine::Inactive::Skip);
    ASSERT_TRUE(row);
    const Engine::Object* fill = row->FindDescendant("Fill", Engine::Inactive::Skip);
    ASSERT_TRUE(fill);
    // Three out of zero has no usable fraction, so the bar must read exactly empty while the text
    // still shows both numbers.
    EXPECT_EQ(fill->Require<Engine::UI::Image>().FillAmount(), 0);
    EXPECT_THAT(TextOf("buildings"), testing::HasSubstr("3 / 0"));
}

/// The texts of a row of the quest popup, also of one that is scrolled out of sight.
std::vector<std::string> RowTexts(std::string_view quest) {
    std::vector<std::string> texts;
    if (const Engine::Object* row = Engine::Object::Find("Interface")->FindDescendant(quest, Engine::Inactive::Skip))
        for (const Engine::UI::Label* label : row->GetAllInChildren<Engine::UI::Label>())
            texts.push_back(label->Text());
    // A missing or inactive row gives an empty list, on which the matchers for expected texts
    // fail.
    return texts;
}

TEST_F(Quests, ARowShowsMinutesAsHours) {
    const Engine::DependencyTree::Properties tenHours{{"min", "600"}};
    DependencyTree::Instance()->Mutate([&] { Node("hours_played_1").Reset(&tenHours); });
    // 150 minutes are two and a half hours, shown as 2 since the half is cut off; the target of
    // 600 minutes is shown as 10.
    KVBGameState::Instance()->SetValue("TotalMinutesPlayed", 150);
    TapOn("Quests");
    EXPECT_THAT(RowTexts("hours_played"), testing::IsSupersetOf({"Spend 10 hours in your city", "2 / 10"}));
}

TEST_F(Quests, ThePopupClosesWellAwayFromTheMoneyBars) {
    // A second tap on the cross, as the popup goes, would otherwise land on a bar's button to buy more.
    TapOn("Quests");
    for (const char* tab : {"\"Today\"", "\"Ongoing\""}) {
        TapOn(tab);
        const Rect close = Support::Sight::Find("Dialog/Close").at(0).area;
        const auto adds = Support::Sight::Find("Add");
        // With no such button in sight the loop below would check nothing and pass.
        ASSERT_FALSE(adds.empty());
        for (const Support::Sight::Seen& add : adds)
            EXPECT_FALSE(close.Overlaps(add.area)) << tab;
    }
}

TEST_F(Quests, ATargetOfOneHasItsOwnTitle) {
    TapOn("Quests");
    EXPECT_THAT(RowTexts("daily_quests_done"), testing::Contains("Finish all the daily quests of a day"));
    Back();
    // The popup is closed before the target changes and opened again after, so the texts read next
    // come from an opening that already knows the new target.
    const Engine::DependencyTree::Properties fiveDays{{"min", "5"}};
    DependencyTree::Instance()->Mutate([&] { Node("daily_quests_done_1").Reset(&fiveDays); });
    TapOn("Quests");
    EXPECT_THAT(RowTexts("daily_quests_done"), testing::Contains("Finish all the daily quests on 5 days"));
}

TEST(QuestsOverRestarts, ARewardIsPaidOnceHoweverOftenItIsTapped) {
    Support::Installation game;
    game.Run([](HeadlessEngine& engine) {
        Support::Playing::StartToCity(engine);
        KVBGameStats::Instance()->AddGlobalBuildingsBuilt(3);
        const Decimal before = Cash();
        Support::Playing::Tap(engine, "Quests");
        // The place is remembered once, so the later taps land there whatever the row shows by
        // then.
        const Vector2 claim = Support::Sight::AwaitWithinReach(engine, "\"Collect\"").value();
        for (int tap = 0; tap < 5; ++tap) {
            engine.Tap(claim);
            // Progress goes on between the taps, so the rows have a reason to change while the
            // reward is being claimed.
            KVBGameStats::Instance()->AddGlobalBuildingsBuilt(1);
            engine.Wait(0.3);
        }
        // Leaves time for a second payment to arrive, if there were one, before the balance is
        // compared.
        engine.Wait(3);
        EXPECT_EQ(Cash() - before, Node("buildings_1").Reward().GetValue(Currencies::Cash));
    });
    game.Run([](HeadlessEngine& engine) {
        Support::Playing::StartToCity(engine);
        EXPECT_TRUE(Node("buildings_1").RewardClaimed());
        // Three buildings before the taps and one after each of the five make 8. The second level
        // counts them from the first building on, and not from the moment the first level was
        // claimed.
        EXPECT_EQ(Node("buildings_2").ProgressValue(), 8);
    });
}

TEST(QuestsOverRestarts, TodaysQuestsKeepTheOrderInWhichTheyWerePicked) {
    Support::Installation game;
    for (int day = 0; day < 5; ++day) {
        // The day's first run picks them, and the second finds them in the save.
        for (int run = 0; run < 2; ++run) {
            game.Run([](HeadlessEngine& engine) {
                Support::Playing::StartToCity(engine);
                // Read straight from the save, to have an order that does not depend on the
                // manager under test.
                std::vector<std::string> picked;
                for (const Save::Value& identifier :
                     *TALMO::Storage::Storage::Get(TALMO::Storage::StorageLifecycle::Game)
                          ->Root()
                          .At("QJXDailyQuestManager.ActiveQuests")
                          .As<Save::ListPtr>())
                    picked.push_back(identifier.As<std::string>());
                EXPECT_EQ(TodaysQuests(), picked);
                // Checked in both runs, so a target restored from the save must still carry the
                // reward that was drawn with its value.
                ExpectDrawnPairs();
            });
        }
        game.options.now = game.options.now.AddDays(1);
    }
}

TEST(QuestsOverRestarts, DailyQuestsLastUntilThreeInTheMorning) {
    using testing::Each;
    using testing::StartsWith;
    Support::Installation game;
    // Date() drops the time of day, so the test begins at 23 o'clock whatever the installation's
    // clock said.
    game.options.now = game.options.now.Date().AddHours(23);
    game.Run([](HeadlessEngine& engine) {
        Support::Playing::StartToCity(engine);
        engine.Wait(1);
        KVBGameStats::Instance()->AddGlobalBuildingsBuilt(1);
        EXPECT_EQ(TodaysQuests().size(), 3u);
    });
    game.options.now = game.options.now.AddHours(2.9);
    game.Run([](HeadlessEngine& engine) {
        Support::Playing::StartToCity(engine);
        engine.Wait(1);
        EXPECT_THAT(TodaysQuests(), Each(StartsWith("day_1")));
        // The building of the first run still counts in the second, although midnight lies between
        // the two.
        EXPECT_EQ(Node("day_1_build_target").ProgressValue(), 1);
        // 500 frames of one second are 8 minutes and 20 seconds, in which the quests must change
        // while the game is running, without a restart.
        for (int second = 0; second < 500; ++second)
            engine.RunFrame(1);
        EXPECT_THAT(TodaysQuests(), Each(StartsWith("day_2")));
    });
    for (int day = 3; day <= 4; ++day) {
        game.options.now = game.options.now.AddDays(1);
        game.Run([day](HeadlessEngine& engine) {
            Support::Playing::StartToCity(engine);
            engine.Wait(1);
            // The first three days have quests of their own; from the fourth on they come from the
            // pool whose names begin with "daily_".
            EXPECT_THAT(TodaysQuests(), Each(StartsWith(day == 3 ? "day_3" : "daily_")));
            EXPECT_EQ(TodaysQuests().size(), 3u);
        });
    }
}

} // namespace
