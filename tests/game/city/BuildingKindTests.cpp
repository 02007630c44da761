/*
 * Plays homes, shops and community halls through prices, upgrades, production, demolition, loads
 * and damaged records, and checks the sums that the city keeps about them. The tests build on
 * numbered plots, let time pass and then compare a building's own figures with the balance, the
 * island's state and the global statistics. Many of them reload the island in between, because the
 * same totals must come out of the saved records as out of live play. The last tests falsify the
 * sums on purpose and then play at random, to show that the correction works and that ordinary
 * play gives it nothing to correct.
 */
#include "TownTest.h"
#include "engine/Random.h"
#include "engine/scene/Collider.h"
#include "engine/ui/controls/Button.h"
#include "framework/storage/Storage.h"
#include "game/city/balloons/HintBalloons.h"
#include "game/city/buildings/BuildingMenu.h"
#include "game/interface/overlays/OverlayButtons.h"
#include "game/world/Clickable.h"
#include "game/world/buildings/KVBBuilderManager.h"
#include "game/world/templates/TileTemplates.h"

#include <deque>

namespace {

using Content::BuildingKind;
using KVBEnums::GridTileIconType;
using KVBFestivalSystem::CommercialProfitBehaviour;
using TALMOEngine::BuildingState;

// Registers three invented kinds before each test and adds the steps that the tests share.
// Anything that Define leaves alone, such as the sprites, stays as the Bakery has it.
class Town : public TownTest {
protected:
    /// Registers a kind of building with round numbers, so that no test depends on the balance.
    void Define(std::string name, BuildingKind kind) {
        // A deque keeps its earlier elements in place as it grows, and a static one outlives the
        // single test, so a definition stays valid for whatever still refers to it. Each test adds
        // its own copies, which are registered under the same names again.
        static std::deque<Content::BuildingDefinition> definitions;
        Content::BuildingDefinition& definition = definitions.emplace_back(*Content::Buildings().Find("Bakery"));
        definition.name = std::move(name);
        definition.kind = kind;
        // One copy can be had for cash at each of these levels: the first from 3, the second from
        // 8, the third from 15. Beyond that a copy costs gold, starting at the 20 set below.
        definition.unlockLevels = {3, 8, 15};
        definition.initialPurchasePrice = {.cash = 5000};
        definition.goldCostAtMax = 20;
        definition.constructionTime = 600;
        definition.constructionXP = {};
        definition.demolishTime = 500;
        definition.maximumLevel = maximumLevel;
        definition.baseUpgradeCost = {.cash = 1000};
        // A home brings the happiness that its people need, so that no test waits on the island's own.
        definition.baseHappinessValue = kind == BuildingKind::Community     ? 25
                                        : kind == BuildingKind::Residential ? 12
                                                                            : 0;
        definition.maxPeopleBaseValue = 12;
        definition.maxEmployeesBaseValue = 6;
        // A round takes 100 seconds, so an hour holds 36 of them. That is where the factor 36 in
        // the hourly figures of the tests comes from.
        definition.profitTime = 100;
        definition.baseProfitCurrencies = {.cash = 100, .xp = 2};
        TALMOEngine::ObjectTemplateManager::Instance()->Register(TileTemplates::MakeBuilding(definition));
    }

    // Read by Define at the moment it is called. The constructor's three kinds therefore stop at
    // level 10, and a test that wants taller ones has to change this first and define new kinds
    // afterwards.
    int maximumLevel = 10;

    Town() {
        Define("TestHome", BuildingKind::Residential);
        Define("TestShop", BuildingKind::Commercial);
        Define("TestHall", BuildingKind::Community);
    }

    // Starts the upgrade at its normal price and ends it without waiting out its time. A failed
    // assertion leaves only this method, not the test that called it, so loops around it must also
    // ask HasFailure or they could go on without end.
    void Upgrade(int plot) {
        ASSERT_TRUE(On(plot)->StartUpgrade());
        On(plot)->FinishUpgrade();
        Step(2);
    }
    bool Shows(int plot, GridTileIconType icon) const { return On(plot)->Icons().HasIcon(icon); }
    // Calls the handler of the profit icon directly and then steps the engine, so that the payment
    // and the icon have settled before the test looks at them.
    void Collect(int plot) {
        On<Shop>(plot)->GetProfitBehaviour<CommercialProfitBehaviour>()->OnIconClicked();
        Step(2);
    }
    /// Whether a tap on the building opens its menu with Demolish, and nothing else, enabled. The menu is closed again.
    static bool OffersOnlyDemolish(KVBBuilding& building) {
        building.Owner().Require<TALMOEngine::Clickable>().OnClick(building.Owner());
        // The menu is looked up among the overlays after the tap, and exactly one may be open. The
        // check is an expectation with an early return, because a fatal assertion can't be used in
        // a function that returns a value.
        const std::vector<OverlayButtons*> menus = Engine::Object::Find("Overlays")->GetAllInChildren<OverlayButtons>();
        EXPECT_EQ(menus.size(), 1);
        if (menus.size() != 1)
            return false;
        const auto enabled = [](const OverlayButton& button) {
            return button.Owner().Require<Engine::UI::Button>().IsInteractable();
        };
        const OverlayButtons& menu = *menus.front();
        const bool onlyDemolish = enabled(menu.DemolishButton()) && !enabled(menu.InfoButton()) &&
                                  !enabled(menu.MoveButton()) && !enabled(menu.UpgradeButton());
        // Closed before returning, since a menu left open would be counted by the next call and
        // break its expectation of a single one.
        building.Owner().Require<BuildingMenu>().Close();
        return onlyDemolish;
    }
    /// A home and a shop with every job filled, whose profit is waiting.
    void BuildWorkingTown() {
        Build("TestHome", 0);
        Pass(60);
        Build("TestShop", 1);
        Pass(105);
    }
};

TEST_F(Town, CopiesBeyondThoseOfTheLevelCostGold) {
    const KVBBuilding& next = *TemplateOf("TestHome").Get<KVBBuilding>();
    EXPECT_FALSE(next.IsUnlocked());
    // Three copies stand and two of them were bought with cash, which is all that level 8 allows.
    // The one beyond them raises the gold price from 20 to 22. At level 15 a third cash copy opens
    // up and the price is back at 5000 cash.
    for (int copy = 0; copy < 3; ++copy)
        Stats().AddBuilding("TestHome");
    Stats().AddCashBuilding("TestHome");
    Stats().AddCashBuilding("TestHome");
    State().SetLevel(8);
    EXPECT_EQ(next.PurchasePrice(), Currencies("Gold", 22));
    EXPECT_EQ(next.NextUnlockLevel(), 15);
    State().SetLevel(15);
    EXPECT_EQ(next.PurchasePrice(), Currencies("Cash", 5000));
}

TEST_F(Town, EachKindUpgradesByItsOwnTables) {
    struct Case {
        const char* name;
        std::vector<int> costs;
    };
    int plot = 0;
    // Two upgrades for each kind. The time depends on the construction time of 600 seconds and is
    // the same for all three here: 150 seconds for the first upgrade and 258 for the third, which
    // is the one asked about after the loop.
    for (const Case& kind : {Case{"TestHome", {200, 280}}, {"TestShop", {300, 380}}, {"TestHall", {350, 440}}}) {
        const KVBBuilding& building = Build(kind.name, plot);
        EXPECT_EQ(building.UpgradeTime(), 150);
        for (const int cost : kind.costs) {
            // Taken before each upgrade, so that the difference is what was really charged and not
            // what UpgradeCost announces.
            const Decimal before = Cash();
            Upgrade(plot);
            EXPECT_EQ(before - Cash(), cost) << kind.name;
        }
        EXPECT_EQ(building.UpgradeTime(), 258);
        ++plot;
    }
    // The steps per level are whole numbers: a fifth of 12 is 2.4 and counts as 2, a tenth of 6 is
    // 0.6 and counts as 1, a tenth of 25 is 2.5 and counts as 2.
    EXPECT_EQ(On<Home>(0)->MaxPeople(), 12 + 2 * 2);
    EXPECT_EQ(On<Shop>(1)->MaxEmployees(), 6 + 2 * 1);
    EXPECT_EQ(On(2)->Happiness(), 25 + 2 * 2);
    // After two upgrades a round brings 121 cash, from 100 by way of 110, and 6 experience. The
    // whole city's figure equals 36 rounds of this one shop, so the home and the hall add nothing
    // to it.
    EXPECT_EQ(Stats().GlobalProfitPerHour(), Currencies({{"Cash", 121}, {"XP", 6}}) * 36);
    EXPECT_EQ(Stats().NumberOfUpgrades(), 6);
}

TEST_F(Town, CopiesAreUnlockedAndPricedByLevel) {
    // A level with the copies bought for cash, all copies standing, and the price and next unlock
    // level that the shop should then show.
    struct Case {
        int level;
        int cashCopies;
        int standing;
        const char* price;
        int nextUnlock;
    };
    const KVBBuilding& next = *TemplateOf("TestHome").Get<KVBBuilding>();
    // These counts carry over from case to case and can only grow, so the cases must be listed
    // with cash copies and standing copies that don't fall.
    int bought = 0;
    int built = 0;
    // Below the first level the shop shows the price in gold.
    for (const Case& at : {Case{1, 0, 0, "{Gold:20}", 3},
                           {3, 0, 0, "{Cash:5000}", 8},
                           {3, 1, 1, "{Gold:20}", 8},
                           {8, 1, 1, "{Cash:5000}", 15},
                           {9, 2, 3, "{Gold:22}", 15},
                           {14, 2, 6, "{Gold:28}", 15},
                           {15, 2, 6, "{Cash:5000}", std::numeric_limits<int>::max()},
                           {20, 3, 6, "{Gold:26}", std::numeric_limits<int>::max()}}) {
        // The gold price rises by 2 for each standing copy beyond the cash ones. With 6 standing
        // and 2 for cash it is 20 + 4 * 2 = 28, and with a third for cash it drops to 20 + 3 * 2 =
        // 26. When the last unlock level is reached, the next one is the largest int.
        for (; bought < at.cashCopies; ++bought)
            Stats().AddCashBuilding("TestHome");
        for (; built < at.standing; ++built)
            Stats().AddBuilding("TestHome");
        State().SetLevel(at.level);
        EXPECT_EQ(next.IsUnlocked(), at.level >= 3) << at.level;
        EXPECT_EQ(next.PurchasePrice().ToString(), at.price) << at.level;
        EXPECT_EQ(next.NextUnlockLevel(), at.nextUnlock) << at.level;
    }
}

TEST_F(Town, EachKindUpgradesByItsOwnTablesToTheLastLevel) {
    // Must come before the three definitions, which copy the value.
    maximumLevel = 20;
    Define("TallHome", BuildingKind::Residential);
    Define("TallShop", BuildingKind::Commercial);
    Define("TallHall", BuildingKind::Community);
    State().GiveCurrencies({Currencies::Cash, 1'000'000});
    std::vector<int> profits;
    struct Case {
        const char* name;
        std::vector<int> costs;
        std::vector<int> times;
    };
    // With 1000 cash as the base of the upgrades and 600 seconds of construction.
    const std::vector<int> times{150,  198,  258,  336,  438,  570,  744,  966,  1254, 1632,
                                 1956, 2346, 2814, 3378, 4056, 4866, 5838, 7008, 8412, 10092};
    int plot = 0;
    // The expected costs are rounded to tens. The home's grow by 1.4 up to the tenth, so 280 leads
    // to 392 and is listed as 390, and by 1.2 after it, so 4130 leads to 4956 and is listed as
    // 4960. The order of the cases also decides the plots: home on 0, hall on 1, shop on 2, as the
    // checks after the loop expect.
    for (const Case& kind : {Case{"TallHome",
                                  {200,  280,  390,  550,  770,   1080,  1510,  2110,  2950,  4130,
                                   4960, 5950, 7140, 8570, 10280, 12340, 14810, 17770, 21320, 25580},
                                  times},
                             {"TallHall",
                              {350,  440,  550,  690,  860,  1080, 1350, 1690,  2110,  2640,
                               3170, 3800, 4560, 5470, 6560, 7870, 9440, 11330, 13600, 16320},
                              times},
                             {"TallShop",
                              {300,  380,  480,  600,  750,  940,  1180,  1480,  1850,  2310,
                               2770, 3460, 4330, 5410, 6760, 8450, 10560, 13200, 16500, 20630},
                              {150,  198,  258,  336,  438,  570,  744,   966,   1254,  1632,
                               2124, 2760, 3588, 4662, 6060, 7878, 10242, 13314, 17310, 22506}}}) {
        KVBBuilding& building = Build(kind.name, plot++);
        const auto* shop = dynamic_cast<const Shop*>(&building);
        std::vector<int> costs;
        std::vector<int> upgradeTimes;
        // Cost, time and profit are noted before each upgrade, while they still belong to the
        // level about to be left. HasFailure ends the loop if an upgrade is refused, since
        // CanUpgrade might then stay true.
        while (building.CanUpgrade() && !HasFailure()) {
            costs.push_back(building.UpgradeCost().GetValue(Currencies::Cash).ToInt32());
            upgradeTimes.push_back(building.UpgradeTime());
            if (shop)
                profits.push_back((shop->ProfitPerHour().GetValue(Currencies::Cash) / 36).ToInt32());
            Upgrade(plot - 1);
        }
        // The loop notes the profit before each of the 20 upgrades, so the last level needs this
        // extra entry. Together they make the 21 values checked below.
        if (shop)
            profits.push_back((shop->ProfitPerHour().GetValue(Currencies::Cash) / 36).ToInt32());
        EXPECT_EQ(costs, kind.costs) << kind.name;
        EXPECT_EQ(upgradeTimes, kind.times) << kind.name;
    }
    // A cycle of the shop's at the last level: the base profit with its share of the table, and the experience that
    // each level has added to it in full, with its own share.
    EXPECT_EQ(On<Shop>(2)->ProfitPerHour().ToString(), "{Cash:24408,XP:4284}");
    EXPECT_THAT(profits, testing::ElementsAre(100, 110, 121, 133, 146, 161, 177, 195, 215, 237, 261, 287, 316, 348, 383,
                                              421, 463, 509, 560, 616, 678));
    // Each level adds a fifth of the homes' base, a tenth of the jobs and of the happiness, and the profit's share.
    EXPECT_EQ(On<Home>(0)->MaxPeople(), 12 + 20 * 2);
    EXPECT_EQ(On(1)->Happiness(), 25 + 20 * 2);
    EXPECT_EQ(On<Shop>(2)->MaxEmployees(), 6 + 20 * 1);
}

TEST_F(Town, SpeedupsCostCashByTheCitysIncomeAndGoldByTheHour) {
    struct Case {
        int cashPerHour;
        std::int64_t seconds;
        int cash;
    };
    // Never less than 750, and an income below 10000 an hour counts as 10000.
    for (const Case& at : {Case{0, 60, 750},
                           {0, 3600, 1000},
                           {9000, 7200, 2000},
                           {100000, 61, 750},
                           {100000, 3600, 10000},
                           {100000, 3601, 10003},
                           {250000, 86400, 600000}}) {
        // The statistics can only be added to, so the difference to the wanted income is added.
        // This also clears whatever the case before had left.
        Stats().AddGlobalProfitPerHour(Currencies(Currencies::Cash, at.cashPerHour) - Stats().GlobalProfitPerHour());
        // An hour costs a tenth of the hourly income. At 100000 that is 10000, so 3601 seconds
        // come to 10002.8 and are expected as 10003, while 61 seconds come to about 169 and are
        // lifted to the minimum of 750.
        EXPECT_EQ(KVBBuilding::GetSpeedupCostCashForSeconds(at.seconds), at.cash)
            << at.cashPerHour << " " << at.seconds;
    }
}

TEST_F(Town, AnUpgradeIsPaidForOnceAndEndsWhileTheIslandIsAway) {
    KVBBuilding& home = Build("TestHome", 0);
    ASSERT_TRUE(home.StartUpgrade());
    // Noted after the first start has been paid. The two refused calls that follow must leave it
    // untouched.
    const Currencies paid = State().Balance();
    EXPECT_FALSE(home.StartUpgrade());
    EXPECT_FALSE(home.UpgradeImmediately());
    EXPECT_EQ(State().Balance(), paid);
    EXPECT_EQ(home.SpeedupCostCash(), 750);

    Open(Island::BountyBreeze);
    // Longer than the 150 seconds of the first upgrade, so it runs out while the other island is
    // open. The load must then raise the level and leave no builder occupied.
    Away(200);
    Reload();
    EXPECT_EQ(On(0)->CurrentLevel(), 1);
    EXPECT_EQ(KVBBuilderManager::Instance()->CurrentBuildCount(), 0);
}

TEST_F(Town, AnUpgradeShowsInTheLookOfItsSpanOfLevelsAndALoadKeepsIt) {
    State().GiveCurrencies({Currencies::Cash, 1'000'000});
    Build("TestHome", 0);
    const auto look = [&] { return On(0)->Tile().SpriteRenderer()->GetSprite().Name(); };
    // Starts with the look at level 0, so ten upgrades give eleven entries: one for level 0, three
    // each for levels 1 to 3 and 4 to 6, and four for levels 7 to 10.
    std::vector<std::string> looks{look()};
    while (On(0)->CanUpgrade() && !HasFailure()) {
        Upgrade(0);
        looks.push_back(look());
    }
    const std::string first = "buildings/Bakery", second = first + "/look1", third = first + "/look2",
                      last = first + "/look3";
    EXPECT_THAT(looks,
                testing::ElementsAre(first, second, second, second, third, third, third, last, last, last, last));
    // Taps find the new outline, and the smoke comes out of the chimney, a storey higher.
    const auto expectFollowed = [&] {
        const Engine::Object& home = On(0)->Owner();
        EXPECT_EQ(home.Require<Engine::Collider>().Polygon(), On(0)->Tile().SpriteRenderer()->GetSprite().Outline());
        const Vector2 chimney = On(0)->Definition().smoke.at(0);
        EXPECT_NEAR(home.FindChild("Smoke")->LocalPosition().y, chimney.y + 3.6f * 6.124f, 0.01f);
    };
    // Checked once after live upgrades and once after a load, because the load has to set outline
    // and smoke from the saved level without any upgrade taking place.
    expectFollowed();
    Reload();
    EXPECT_EQ(look(), last);
    expectFollowed();
}

TEST_F(Town, AShopPaysForItsStaffOnceARoundAndKeepsItsPlaceOverLoads) {
    BuildWorkingTown();
    ASSERT_TRUE(Shows(1, GridTileIconType::Profit));
    // The round is complete but not collected when the island is loaded again, so the load has to
    // keep it waiting, and the tap still pays exactly 100.
    Reload();
    const Decimal before = Cash();
    Collect(1);
    EXPECT_EQ(Cash() - before, 100);
    EXPECT_FALSE(Shows(1, GridTileIconType::Profit));

    Pass(40);
    // Loaded twice, so that a load that restarts the round or counts the 40 seconds again would
    // show. Of the 100 seconds, 60 must be left.
    Reload();
    Reload();
    EXPECT_NEAR(On<Shop>(1)->ProfitTimeLeft(), 60, 1);

    // Only the home loses its road. Its people leave, and the shop, whose own road is untouched,
    // loses its staff with them.
    SetRoad(0, false);
    Pass(180);
    EXPECT_EQ(On<Home>(0)->People(), 0);
    EXPECT_EQ(On<Shop>(1)->Employees(), 0);
}

// An upgrade or a demolition stops the production; the round that waits for its tap is paid first, and only once.
TEST_F(Town, ARoundThatWaitsForItsTapIsPaidBeforeProductionStops) {
    BuildWorkingTown();
    // The 12 people of the one home are enough for the 6 jobs of each shop, so both have a round
    // waiting.
    Build("TestShop", 2);
    Pass(105);
    const Currencies round({{"Cash", 100}, {"XP", 2}});
    for (const int plot : {1, 2})
        ASSERT_TRUE(Shows(plot, GridTileIconType::Profit));

    const Currencies before = State().Balance();
    const Currencies price = On(1)->UpgradeCost();
    ASSERT_TRUE(On(1)->StartUpgrade());
    Step(2);
    // The balance moves by both amounts at once: the waiting round comes in and the price of the
    // upgrade goes out. The icon must be gone as well, or a tap could collect the same round
    // again.
    EXPECT_EQ(State().Balance() - before, round - price);
    EXPECT_FALSE(Shows(1, GridTileIconType::Profit));

    Demolish(2);
    EXPECT_EQ(State().Balance() - before, round + round - price);
    EXPECT_FALSE(Shows(2, GridTileIconType::Profit));
    // Cancelling must neither take the payment back nor repeat it. Production then starts over,
    // and 105 seconds later a new round is ready.
    CancelDemolition(2);
    EXPECT_EQ(State().Balance() - before, round + round - price);
    Pass(105);
    EXPECT_TRUE(Shows(2, GridTileIconType::Profit));
}

// Two shops with their coins up are demolished, so that the second waits in the queue. Whatever comes and goes in
// between, its round is paid once, as the tap would pay it.
class QueuedRound : public Town, public testing::WithParamInterface<std::string_view> {};

// Each parameter names what happens between queueing and the end; "kept loaded" matches no branch
// and goes straight to the final wait. The shop on plot 1 is paid when its demolition begins, and
// the one on plot 2 is still owed its round. Whatever the path, two rounds must have been paid at
// the end.
TEST_P(QueuedRound, IsPaidOnce) {
    const std::string_view path = GetParam();
    BuildWorkingTown();
    Build("TestShop", 2);
    Pass(105);
    const Currencies round({{"Cash", 100}, {"XP", 2}});
    const Currencies before = State().Balance();
    Demolish(1);
    Demolish(2);
    ASSERT_EQ(On(2)->State(), BuildingState::WaitingForDemolishing);
    const auto paid = [&] { return State().Balance() - before; };
    EXPECT_EQ(paid(), round);

    if (path == "reloaded") {
        Reload();
    } else if (path == "reloaded, saved and reloaded") {
        Reload();
        // The road goes and comes back, which leaves the shop as it was but changes its saved
        // state between the two loads. The round it is owed must survive that.
        SetRoad(2, false);
        SetRoad(2, true);
        Reload();
    } else if (path == "left until both are gone") {
        Open(Island::BountyBreeze);
        // Two demolitions of 500 seconds run one after the other, so 1100 seconds away are enough
        // for both.
        Away(1100);
        Reload();
        EXPECT_EQ(On(2), nullptr);
    } else if (path == "reloaded and cancelled") {
        Reload();
        // The shop leaves the queue before its demolition began, so nothing is paid yet. Its coins
        // show again and the tap brings the second round.
        CancelDemolition(2);
        EXPECT_EQ(paid(), round);
        Step(2);
        ASSERT_TRUE(Shows(2, GridTileIconType::Profit));
        Collect(2);
    } else if (path == "reloaded, begun, reloaded and cancelled") {
        Reload();
        // One second more than the first demolition takes, so the second has just begun and has
        // paid its round.
        Away(501);
        Step(3);
        ASSERT_EQ(On(2)->State(), BuildingState::Demolishing);
        EXPECT_EQ(paid(), round + round);
        Reload();
        CancelDemolition(2);
        // Far too short for a new round of 100 seconds. An icon here could only be the old round,
        // offered a second time.
        Pass(5);
        EXPECT_FALSE(Shows(2, GridTileIconType::Profit));
    }
    // Only a shop that is still queued or being demolished has to be waited for. After a
    // cancellation it is back to Normal, and after the long absence it no longer exists.
    if (On(2) && On(2)->State() != BuildingState::Normal) {
        Away(1100);
        Step(5);
        EXPECT_EQ(On(2), nullptr);
    }
    EXPECT_EQ(paid(), round + round);
}

INSTANTIATE_TEST_SUITE_P(Town, QueuedRound,
                         testing::Values("kept loaded", "reloaded", "reloaded, saved and reloaded",
                                         "left until both are gone", "reloaded and cancelled",
                                         "reloaded, begun, reloaded and cancelled"),
                         [](const testing::TestParamInfo<std::string_view>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names and needs them to be distinct. Spaces and commas are dropped,
                             // so "reloaded and cancelled" becomes "reloadedandcancelled".
                             std::string name;
                             for (const char c : info.param)
                                 if (std::isalpha(static_cast<unsigned char>(c)))
                                     name += c;
                             return name;
                         });

TEST_F(Town, AnExtraCollectionPaysAgainWithoutExperience) {
    BuildWorkingTown();
    // The setting is static and would outlive this test, so it has to be switched off again below.
    CommercialProfitBehaviour::EnableMultipleCollect(1);
    const Currencies before = State().Balance();
    Collect(1);
    // Three seconds can't complete another round, so the second collection is the extra one: 100
    // cash again, but the 2 experience only once.
    Pass(3);
    Collect(1);
    CommercialProfitBehaviour::DisableMultipleCollect();
    EXPECT_EQ(State().Balance() - before, Currencies({{"Cash", 200}, {"XP", 2}}));
}

TEST_F(Town, AShopWithoutStaffPaysNothing) {
    Build("TestShop", 0);
    Pass(105);
    EXPECT_TRUE(Shows(0, GridTileIconType::NoEmployees));
    EXPECT_FALSE(Shows(0, GridTileIconType::LowProfit));
    // The countdown of 100 seconds has hardly moved after 105 seconds, so without staff the round
    // does not run at all instead of running out unpaid.
    EXPECT_GT(On<Shop>(0)->ProfitTimeLeft(), 90);
}

TEST_F(Town, AShopThatWasSpedUpFromAnotherIslandGetsItsJobs) {
    StartBuilding("TestShop", 0);
    Open(Island::BountyBreeze);
    // The construction ends while the shop's own island is closed. The load must then give the
    // shop its 6 jobs and count them in the global sum.
    KVBBuilderManager::Instance()->SpeedupAll();
    Reload();
    EXPECT_EQ(On<Shop>(0)->MaxEmployees(), 6);
    EXPECT_EQ(State().GlobalJobs(), 6);
}

TEST_F(Town, ACommunityBuildingCountsOnlyWithARoadAlsoOverALoad) {
    const int bare = island->IslandState().Happiness();
    Build("TestHall", 0);
    EXPECT_EQ(State().GlobalHappiness(), bare + 25);
    SetRoad(0, false);
    // Upgraded while it has no road, the hall must not add its 2 for the new level to the sum.
    // They appear together with the base of 25 once the road is back, which makes 27.
    Upgrade(0);
    Reload();
    EXPECT_EQ(State().GlobalHappiness(), bare);
    SetRoad(0, true);
    EXPECT_EQ(State().GlobalHappiness(), bare + 27);
}

TEST_F(Town, ADemolitionThatIsCancelledAfterALoadGivesEverythingBack) {
    int plot = 0;
    for (const char* name : {"TestHome", "TestShop", "TestHall"})
        Build(name, plot++);
    const auto sums = [] {
        return std::tuple(State().GlobalHousing(), State().GlobalJobs(), State().GlobalHappiness(),
                          Stats().GlobalProfitPerHour().GetValue("Cash").ToInt32());
    };
    const auto before = sums();
    for (plot = 0; plot < Plots; ++plot) {
        Demolish(plot);
        // Makes sure that the demolition really took something out. Otherwise the comparison after
        // the cancellation would prove nothing.
        EXPECT_NE(sums(), before);
        // The second load reads what the first one left behind, so an amount that a load adds or
        // drops would show up in the sums.
        Reload();
        Reload();
        CancelDemolition(plot);
        EXPECT_EQ(sums(), before) << On(plot)->CachedName();
    }
}

TEST_F(Town, BuildingsThatWereLoadedInTheQueueWorkAgainWhenTakenOutOfIt) {
    Build("TestHome", 0);
    Build("TestShop", 1);
    Build("TestHall", 2);
    // The hall is queued first, so its demolition is the one that runs while shop and home wait.
    // Those two are then taken out of the queue after a load, having been loaded in the waiting
    // state.
    for (const int plot : {2, 1, 0})
        Demolish(plot);
    Reload();
    CancelDemolition(0);
    CancelDemolition(1);
    Pass(105);
    EXPECT_EQ(On<Home>(0)->People(), 12);
    EXPECT_TRUE(Shows(1, GridTileIconType::Profit));
}

// A building whose record is damaged stands as it was found and does nothing, beside the others, which work. A tap
// offers to clear it, and that takes it away at once with its record.
TEST_F(Town, ABuildingWhoseRecordCannotBeReadCanBeCleared) {
    log.Allow("could not be read: ");
    Build("TestHome", 0);
    Build("TestShop", 1);
    Build("TestHall", 2);
    Save::Dictionary& city = TALMO::Storage::Storage::Get(TALMO::Storage::StorageLifecycle::Game)->Root();
    // The keys are fetched while the buildings still exist. The shop's is needed after it has been
    // cleared, when On(1) gives null.
    const auto recordOf = [&](int plot) { return On(plot)->Serializing().StorageKey(); };
    const std::string shopRecord = recordOf(1), hallRecord = recordOf(2);
    // Text stands where the building expects another type, a different entry in each record, so
    // the test does not depend on which one is damaged.
    city.At(shopRecord).As<Save::DictionaryPtr>()->Set("hasRoad", "yes");
    city.At(hallRecord).As<Save::DictionaryPtr>()->Set("level", "two");
    // Counts the entries in the grid's own record. Clearing a building must remove its entry there
    // as well as its record, and no other entry.
    const auto entries = [&] {
        return city.At(island->Grid().Owner().Require<TALMOEngine::Serializing>().StorageKey())
            .As<Save::DictionaryPtr>()
            ->size();
    };
    const std::size_t entriesBefore = entries();
    Reload();
    EXPECT_EQ(log.Count("could not be read: "), 2);

    for (const int plot : {1, 2}) {
        SCOPED_TRACE(plot);
        ASSERT_NE(On(plot), nullptr);
        EXPECT_TRUE(On(plot)->IsRecordUnreadable());
        EXPECT_TRUE(OffersOnlyDemolish(*On(plot)));
        Pass(2);
    }
    EXPECT_EQ(State().GlobalJobs(), 0);
    EXPECT_EQ(On<Home>(0)->MaxPeople(), 12);

    // As the menu's demolition does, once the player has said yes.
    island->Destroyer().DestroyBuilding(*On(1));
    Step(2);
    EXPECT_EQ(On(1), nullptr);
    EXPECT_FALSE(city.Contains(shopRecord));
    // The hall is still damaged, and its record must hold the very text that was put there, not
    // defaults written over it by the loads or by clearing its neighbour.
    EXPECT_EQ(city.At(hallRecord).As<Save::DictionaryPtr>()->At("level").ToString(), "two");
    EXPECT_EQ(entries(), entriesBefore - 1);
    Reload();
    EXPECT_EQ(On(1), nullptr);
    EXPECT_NE(On(2), nullptr);
    EXPECT_EQ(On<Home>(0)->MaxPeople(), 12);
}

// A construction whose record is damaged keeps its crane, as the crane's own record has it, until the player clears it.
TEST_F(Town, ClearingADamagedConstructionFreesItsCrane) {
    log.Allow("could not be read: ");
    StartBuilding("TestShop", 1);
    // Counts the entries in the builders' list, which is kept apart from the building's record.
    // That is why the construction still holds its crane after the load and why clearing must
    // release it explicitly.
    const auto cranes = [] { return KVBBuilderManager::Instance()->BuildList().size(); };
    ASSERT_EQ(cranes(), 1);
    Save::Dictionary& city = TALMO::Storage::Storage::Get(TALMO::Storage::StorageLifecycle::Game)->Root();
    city.At(On(1)->Serializing().StorageKey()).As<Save::DictionaryPtr>()->Set("hasRoad", "yes");
    Reload();
    ASSERT_TRUE(On(1)->IsRecordUnreadable());
    EXPECT_EQ(cranes(), 1);
    island->Destroyer().DestroyBuilding(*On(1));
    Step(2);
    EXPECT_EQ(On(1), nullptr);
    EXPECT_EQ(cranes(), 0);
    EXPECT_EQ(KVBBuilderManager::Instance()->CurrentBuildCount(), 0);
}

// A building whose record cannot be read offers no upgrade, which it could never save: no sign, no advisor's balloon,
// and no call takes the player's money for one.
TEST_F(Town, ABuildingWhoseRecordCannotBeReadOffersNoUpgrade) {
    log.Allow("could not be read: ");
    Build("TestHome", 0);
    Save::Dictionary& city = TALMO::Storage::Storage::Get(TALMO::Storage::StorageLifecycle::Game)->Root();
    city.At(On(0)->Serializing().StorageKey()).As<Save::DictionaryPtr>()->Set("level", "two");
    Reload();
    ASSERT_TRUE(On(0)->IsRecordUnreadable());
    // Its state was read before the damage was found.
    ASSERT_EQ(On(0)->State(), BuildingState::Normal);

    UpgradeBalloonFactory balloons;
    Away(3600);
    Step(2);
    EXPECT_FALSE(balloons.CanProduce());
    // The state reads Normal, so a check of the state alone would allow an upgrade. Each way to
    // one has to ask about the record itself.
    EXPECT_FALSE(On(0)->IsReadyToUpgrade());
    const Currencies before = State().Balance();
    EXPECT_FALSE(On(0)->StartUpgrade());
    EXPECT_FALSE(On(0)->UpgradeImmediately());
    Step(2);
    EXPECT_EQ(State().Balance(), before);
    EXPECT_FALSE(On(0)->IsUpgrading());
}

// The city's profit per hour keeps counting a shop whose record is damaged, as it was saved. Clearing it takes that
// out, as its demolition would have, and nothing from one whose demolition had taken it out already, whichever entry is
// damaged: where that is the state, or the level of the port, the rest of the record tells.
class DamagedShop : public Town, public testing::WithParamInterface<std::string_view> {};

TEST_P(DamagedShop, TakesItsProfitFromTheCityWhenCleared) {
    log.Allow("could not be read: ");
    const auto perHour = [] { return Stats().GlobalProfitPerHour(); };
    // In a form that a failure can show; the sums are whole numbers.
    const auto cashAndXp = [](const Currencies& sum) {
        // Pairs of plain numbers are compared in place of Currencies, so a failed expectation
        // prints cash and experience.
        return std::pair(sum.GetValue(Currencies::Cash).ToDouble(), sum.GetValue(Currencies::XP).ToDouble());
    };
    // Searches the island anew on each call, because a load or a clearing replaces or removes the
    // building and an older pointer would no longer be valid. Entries in the list can be empty and
    // are skipped.
    const auto port = [&]() -> KVBBuilding* {
        for (const Handle<TALMOEngine::Building>& building : island->BuildingsOnIsland())
            if (building && building->CachedName() == "Port")
                return dynamic_cast<KVBBuilding*>(building.Get());
        return nullptr;
    };
    // The starting figure is kept and subtracted, so the amounts below stand for one shop and for
    // the port alone.
    const Currencies none = perHour();
    Build("TestShop", 0);
    const Currencies shop = perHour() - none;
    ASSERT_FALSE(shop.IsEmpty());
    // One whose demolition was cancelled once, and which now waits behind another's.
    Build("TestShop", 2);
    Demolish(2);
    ASSERT_EQ(On(2)->State(), BuildingState::Demolishing);
    CancelDemolition(2);
    // Three shops in three situations: the one on plot 0 stands, the one on plot 1 is being
    // demolished, the one on plot 2 waits. Only a demolition that has begun takes the profit out,
    // so two shops are still counted.
    Build("TestShop", 1);
    Demolish(1);
    Demolish(2);
    ASSERT_EQ(On(1)->State(), BuildingState::Demolishing);
    ASSERT_EQ(On(2)->State(), BuildingState::WaitingForDemolishing);
    ASSERT_EQ(cashAndXp(perHour()), cashAndXp(none + shop + shop));
    State().GiveCurrencies(Currencies(Currencies::Gold, 100));
    ASSERT_TRUE(port()->UpgradeImmediately());
    Step(3);
    const Currencies harbour = perHour() - none - shop - shop;
    ASSERT_FALSE(harbour.IsEmpty());

    Save::Dictionary& city = TALMO::Storage::Storage::Get(TALMO::Storage::StorageLifecycle::Game)->Root();
    // The same entry is damaged in all four records, so each case shows whether the remaining
    // entries are enough to tell what a building still contributes.
    for (KVBBuilding* building : {On(0), On(1), On(2), port()})
        city.At(building->Serializing().StorageKey()).As<Save::DictionaryPtr>()->Set(GetParam(), "damaged");
    Reload();
    for (const KVBBuilding* building : {On(0), On(1), On(2), port()})
        ASSERT_TRUE(building->IsRecordUnreadable()) << building->CachedName();
    EXPECT_EQ(cashAndXp(perHour()), cashAndXp(none + shop + shop + harbour));

    const auto clear = [&](KVBBuilding& building) {
        island->Destroyer().DestroyBuilding(building);
        Step(2);
    };
    // Cleared one by one, with the sum checked after each. The port takes its own share, the shop
    // on plot 1 takes nothing because its share had already gone, and those on plots 2 and 0 take
    // one share each, which ends at the starting figure.
    clear(*port());
    EXPECT_EQ(port(), nullptr);
    EXPECT_EQ(cashAndXp(perHour()), cashAndXp(none + shop + shop));
    clear(*On(1));
    EXPECT_EQ(cashAndXp(perHour()), cashAndXp(none + shop + shop));
    clear(*On(2));
    EXPECT_EQ(cashAndXp(perHour()), cashAndXp(none + shop));
    clear(*On(0));
    EXPECT_EQ(On(0), nullptr);
    EXPECT_EQ(cashAndXp(perHour()), cashAndXp(none));
}

INSTANTIATE_TEST_SUITE_P(Town, DamagedShop,
                         testing::Values("hasRoad", "state", "level", "maxEmployeesWhenDemolishStarted"),
                         [](const testing::TestParamInfo<std::string_view>& info) { return std::string(info.param); });

// One that the island keeps on its site, and that the player may not demolish, is no use with its record damaged: it
// can be cleared as well, and the island puts a new one on its site when it loads next, to be opened again.
TEST_F(Town, ASiteBuildingWhoseRecordCannotBeReadCanBeClearedAndComesBack) {
    log.Allow("could not be read: ");
    const auto port = [&]() -> KVBBuilding* {
        for (const Handle<TALMOEngine::Building>& building : island->BuildingsOnIsland())
            if (building && building->CachedName() == "Port")
                return dynamic_cast<KVBBuilding*>(building.Get());
        return nullptr;
    };
    ASSERT_NE(port(), nullptr);
    // The normal rule forbids demolishing the port. The menu must offer it all the same once the
    // record is damaged.
    ASSERT_FALSE(port()->CanDemolish());
    const TALMOEngine::GridIndex site = port()->Tile().Index();
    const std::string record = port()->Serializing().StorageKey();
    Save::Dictionary& city = TALMO::Storage::Storage::Get(TALMO::Storage::StorageLifecycle::Game)->Root();
    city.At(record).As<Save::DictionaryPtr>()->Set("level", "two");
    Reload();
    ASSERT_NE(port(), nullptr);
    ASSERT_TRUE(port()->IsRecordUnreadable());
    EXPECT_TRUE(OffersOnlyDemolish(*port()));

    island->Destroyer().DestroyBuilding(*port());
    Step(2);
    EXPECT_EQ(port(), nullptr);
    // The old record must be gone before the next load, or the damaged port could be read again.
    // The load then puts a fresh one on the same site, which still has to be activated.
    EXPECT_FALSE(city.Contains(record));
    Reload();
    ASSERT_NE(port(), nullptr);
    EXPECT_FALSE(port()->IsRecordUnreadable());
    EXPECT_EQ(port()->Tile().Index(), site);
    EXPECT_TRUE(port()->CanActivate());
}

TEST_F(Town, OnlyCellsThatWereCountedAreGivenBack) {
    Build("TestHome", 0);
    EXPECT_EQ(Stats().NumberOfUsedElements(), 4);
    // Takes out a road beside the home, whose cells are not part of the count of 4. If its removal
    // lowered the count, the end of the demolition would leave it below 0.
    SetRoad(1, false);
    Demolish(0);
    Away(600);
    Step(3);
    EXPECT_EQ(On(0), nullptr);
    EXPECT_EQ(Stats().NumberOfUsedElements(), 0);
    EXPECT_EQ(Stats().NumberOf("TestHome"), 0);
}

TEST_F(Town, ALoadPutsRightWhatTheRecordsGotWrong) {
    Build("TestShop", 0);
    Build("TestHome", 1);
    KVBIslandState& record = island->IslandState();
    const int happiness = record.Happiness();
    // As the records of a game that lost track would have it: the island's and the sums over all islands agree, but
    // not with the buildings.
    record.SetValue(KVBIslandState::TransportKey, 7);
    // The shop's 6 jobs become 2 and the home's 12 housing becomes 30. The warning shows the first
    // as 0/2, employees before jobs.
    record.AddJobs(-4);
    record.AddHousing(18);
    record.AddHappiness(5);
    const int globalJobs = State().GlobalJobs();

    record.LoadValuesFromBuildings();
    const std::vector<std::string> warnings = log.Take();
    EXPECT_THAT(warnings, testing::Contains("Employees gamestate values changed from 0/2 to 0/6."));
    EXPECT_THAT(warnings, testing::Contains(fmt::format("Happiness gamestate value changed from {} to {}.",
                                                        happiness + 5, happiness)));
    EXPECT_EQ(std::tuple(record.Jobs(), record.Housing(), record.Happiness()), std::tuple(6, 12, happiness));
    // The correction must reach the global sums too, so the 4 missing jobs are added there.
    // CheckGlobalValues then has nothing to report.
    EXPECT_EQ(State().GlobalJobs(), globalJobs + 4);
    // Transport does not come from the buildings on the island, so recounting them must leave it
    // alone.
    EXPECT_EQ(record.Transport(), 7);
    State().CheckGlobalValues();
    EXPECT_THAT(log.Take(), testing::IsEmpty());

    // Now only the global sum is wrong. The check sets it back to the sum over the islands and
    // names both values, and since it has been corrected by then, the wrong one is written as the
    // present value plus 3.
    State().AddGlobal(CitySums::Happiness, 3);
    State().CheckGlobalValues();
    EXPECT_THAT(log.Take(),
                testing::Contains(fmt::format("GlobalHappiness {} does not match sum of (island) happiness {}.",
                                              State().GlobalHappiness() + 3, State().GlobalHappiness())));
}

TEST_F(Town, RandomPlayKeepsEverySumTrue) {
    // A fixed seed, so that a failure at some turn can be played again. The upper end of Range is
    // exclusive, as the index into the three names shows.
    Engine::RandomSource random(8);
    State().GiveCurrencies({"Cash", 10'000'000});
    for (int turn = 0; turn < 400 && !HasFailure(); ++turn) {
        SCOPED_TRACE(turn);
        const int plot = random.Range(0, Plots);
        KVBBuilding* building = On(plot);
        // Drawn even when the plot is empty and the number goes unused. An action whose condition
        // does not hold falls through to the last branch and just lets time pass, as do the
        // numbers from 9 on.
        const int action = random.Range(0, 12);
        if (!building)
            StartBuilding(
                std::array{"TestHome", "TestShop", "TestHall"}.at(static_cast<std::size_t>(random.Range(0, 3))), plot);
        else if (action < 2)
            building->StartUpgrade();
        else if (action == 2 && building->IsReadyToUpgrade())
            Demolish(plot);
        else if (action == 3 && building->State() >= BuildingState::WaitingForDemolishing)
            CancelDemolition(plot);
        else if (action == 4)
            SetRoad(plot, building->LacksRoad());
        else if (action == 5)
            KVBBuilderManager::Instance()->SpeedupAll();
        else if (action == 6 && Shows(plot, GridTileIconType::Profit))
            Collect(plot);
        else if (action == 7)
            Away(random.Range(1, 900));
        else if (action == 8 && turn % 3 == 0) {
            // Leaves for another island and comes back, so the building fetched above must not be
            // used after this. The checks below look up each plot again.
            Open(Island::DesertShore);
            Away(random.Range(1, 300));
            Reload();
        } else
            Pass(random.Range(1, 20));
        Step(2);

        // Both put right, with a warning, what does not add up.
        const auto sums = [] {
            return std::tuple(State().GlobalHappiness(), State().GlobalHousing(), State().GlobalPopulation(),
                              State().GlobalJobs(), State().GlobalEmployees());
        };
        const auto kept = sums();
        island->IslandState().LoadValuesFromBuildings();
        State().CheckGlobalValues();
        // Equal sums mean that neither recount found anything to change after this turn's action.
        EXPECT_EQ(sums(), kept);
        Currencies profitPerHour;
        for (int each = 0; each < Plots; ++each)
            if (const Shop* shop = On<Shop>(each); shop && shop->State() != BuildingState::Demolishing)
                profitPerHour += shop->ProfitPerHour();
        // Waiting shops are included and those under demolition left out, following the rule that
        // the profit leaves the city's figure when the demolition begins.
        EXPECT_TRUE((Stats().GlobalProfitPerHour() - profitPerHour).IsEmpty());
    }
    // Goes through the lines of the whole run, so a correction made silently during one of the
    // loads is caught too, even if the sums were right again by the end of the turn.
    for (const auto& line : log.Lines())
        EXPECT_THAT(line.text, testing::Not(testing::HasSubstr("gamestate value")));
}

} // namespace
