/*
 * Covers the price of land and what happens when it is bought. The first tests call the price
 * rules directly with plain numbers. Those on the fixture buy blocks in a running city, by popup
 * or through UnlockBlock, and check money, cells, signs, chests and tints. A block can be bought
 * only once a neighbour is owned, so tests grant a neighbour first where they need one. The last
 * tests restart an installation to see what was saved, and read a table of costs on its own.
 */
#include "LandTest.h"
#include "game/city/expansions/BuyExpansionPopupRequest.h"
#include "game/city/expansions/ExpansionPrices.h"
#include "game/city/expansions/KVBBuySignChest.h"
#include "game/city/expansions/KVBExpansionCostProperties.h"
#include "game/world/buildings/Scenery.h"
#include "game/world/grid/GridOverlay.h"
#include "game/world/roads/RoadBuilder.h"
#include "support/Installation.h"

namespace {

using namespace Land;
using namespace testing;
using KVBEnums::SurfaceType;
using TALMOEngine::GridElement;

TEST(ExpansionPrices, CashIsRoundedUpInItsThirdDigit) {
    // Amounts go up to the next multiple of 5 in the third digit: 123456 moves in steps of 5000 to
    // 125000, and 1000001 in steps of 50000 to 1050000. An amount already on a step stays, and
    // nothing costs less than 50000.
    for (const auto& [amount, cash] : std::vector<std::pair<Decimal, int>>{{123456, 125000},
                                                                           {1000001, 1050000},
                                                                           {1000000, 1000000},
                                                                           {99999.5_m, 100000},
                                                                           {50001, 50500},
                                                                           {20000, 50000},
                                                                           {0, 50000}})
        EXPECT_EQ(ExpansionPrices::Cash(amount).ToString(), std::to_string(cash)) << amount.ToString();
}

TEST(ExpansionPrices, GoldFollowsHowEarlierBlocksWerePaidFor) {
    // A whole block costs 25 plus 5 for each point of the counter, but at least 10, so -2 gives 15
    // while -3 and -9 both give 10. Half a block at 0 would be 12.5 and goes up to 15.
    for (const auto& [fraction, counter, gold] : std::vector<std::tuple<Decimal, int, int>>{
             {1, 0, 25}, {1, 1, 30}, {1, -2, 15}, {1, -3, 10}, {1, -9, 10}, {0.5_m, 0, 15}})
        EXPECT_EQ(ExpansionPrices::Gold(fraction, counter).ToInt32(), gold) << counter;
    // Paying with gold raises the counter by one and paying otherwise lowers it by one. From -8,
    // though, a gold purchase leads straight to -3, the point where the price first touches its
    // least, so the next one after it costs more again.
    for (const auto& [counter, withGold, next] :
         std::vector<std::tuple<int, bool, int>>{{0, true, 1}, {3, false, 2}, {-7, false, -8}, {-8, true, -3}})
        EXPECT_EQ(ExpansionPrices::NextGoldCostCounter(counter, withGold), next);
}

TEST(ExpansionPrices, TheFirstChestAndEveryTenthAreRich) {
    for (const int gained : {1, 10, 20}) {
        EXPECT_EQ(ExpansionPrices::ChestReward(gained, false), 10);
        EXPECT_EQ(ExpansionPrices::ChestReward(gained, true), 20);
    }
    // A set keeps its values sorted and without repeats, so the exact match below proves both the
    // range of 2 to 5 and that each value turns up. A hundred draws make it all but impossible to
    // miss one.
    std::set<int> others;
    for (int draw = 0; draw < 100; ++draw)
        others.insert(ExpansionPrices::ChestReward(11, false));
    EXPECT_THAT(others, ElementsAre(2, 3, 4, 5));
}

TEST(ExpansionPrices, AnOldCityPaysByWhatItsLandCouldEarn) {
    // Profit per hour, used and unused cells, blocks gained.
    for (const auto& [profit, used, unused, gained, cash] : std::vector<std::tuple<int, int, int, int, int>>{
             {0, 10, 10, 0, 52500}, {500000, 0, 10, 1, 67900}, {200050, 100, 51, 2, 208250}}) {
        // The cost is a base times 0.75 plus 0.22 for each block gained. The first two rows share
        // a base of 70000, as one has no profit and the other no used cells: 70000 * 0.75 = 52500
        // and 70000 * 0.97 = 67900. In the third, 175000 * 1.19 = 208250.
        const ExpansionPrices::ProfitBasis basis{profit, used, unused, gained, 100000, 0.75_m, 0.22_m};
        EXPECT_EQ(basis.CashCost().ToInt32(), cash);
    }
}

int SceneryOn(const ExpansionBlock& block) {
    // Counts cells, not pieces, so scenery that covers several cells counts once for each. Cells
    // without a tile are passed over before the owner is asked for.
    return static_cast<int>(std::ranges::count_if(block.Cells(), [](const GridElement* cell) {
        return cell->Tile() && cell->Tile()->Owner().Get<KVBScenery>();
    }));
}

/// Two whole blocks of grass beside the starting land, and one behind the first.
ExpansionBlock& Meadow() {
    return *Expansions().GetBlock(6, 5);
}
ExpansionBlock& OtherMeadow() {
    return *Expansions().GetBlock(5, 5);
}
ExpansionBlock& FarMeadow() {
    return *Expansions().GetBlock(6, 4);
}

class BuyingLand : public CityTest {
protected:
    void Buy(ExpansionBlock& block, std::string_view button) {
        Open(BuyExpansionPopupRequest(block));
        TapOn(button);
    }

    /// The block of the home island's heliport, put up for sale.
    ExpansionBlock& BlockWithChest() {
        ExpansionBlock& block = *Expansions().GetBlockForIndex(All("Heliport").at(0)->Tile().Index());
        // Owning the neighbour is what makes the block available; the wait gives the sign time to
        // appear.
        Grant(*Expansions().GetBlock(block.U() + 1, block.V()));
        Wait(2);
        return block;
    }
};

TEST_F(BuyingLand, OpensTheBlockClearsItAndPutsItsNeighboursUpForSale) {
    MakeRich();
    const int cash = Balance(Currencies::Cash);
    const int gold = Balance(Currencies::Gold);
    const int grass = Expansions().GetUnlockedElementCount(SurfaceType::Grass);
    ASSERT_TRUE(Meadow().BuySign());
    ASSERT_GT(SceneryOn(Meadow()), 0);
    // The far block borders on no owned land yet, which makes its sign after the purchase a result
    // of that purchase.
    ASSERT_FALSE(FarMeadow().CanUnlock() || FarMeadow().BuySign());

    Buy(Meadow(), "BuyWithCash");
    // The scenery goes over some time, not at the moment of payment.
    Wait(1.5);

    EXPECT_EQ(Balance(Currencies::Cash), cash - 50000);
    EXPECT_EQ(Balance(Currencies::Gold), gold);
    EXPECT_THAT(Meadow().Cells(),
                Each(AllOf(Property(&GridElement::Unlocked, true), Property(&GridElement::Tile, IsNull()))));
    // The block is all grass, 8 by 8 cells.
    EXPECT_EQ(Expansions().GetUnlockedElementCount(SurfaceType::Grass), grass + 64);
    EXPECT_TRUE(FarMeadow().BuySign());
    EXPECT_EQ(KVBExpansions::GoldCostCounter(), -1);
    EXPECT_EQ(KVBGameStats::Instance()->NumberOfExpansionsPurchased(), 1);

    // The cash purchase has lowered the counter to -1, so the gold price is 25 - 5 = 20.
    Buy(FarMeadow(), "BuyWithGold");
    EXPECT_EQ(Balance(Currencies::Gold), gold - 20);
    EXPECT_EQ(Expansions().UnlockedBlocksWithGold(), 1);
    EXPECT_EQ(KVBGameStats::Instance()->GoldSpent_Expansions(), 20);
    EXPECT_EQ(KVBGameStats::Instance()->NumberOfExpansionsPurchasedWithGold(), 1);
}

TEST_F(BuyingLand, ASecondOfferOfTheSameBlockChargesNothing) {
    MakeRich();
    const int cash = Balance(Currencies::Cash);
    Open(BuyExpansionPopupRequest(Meadow()));
    Buy(Meadow(), "BuyWithCash");
    // The first offer is still open beneath the second, for a block that has been bought by now.
    // Its button can be tapped but must not charge again.
    TapOn("BuyWithCash");

    EXPECT_EQ(Balance(Currencies::Cash), cash - 50000);
    EXPECT_EQ(KVBGameStats::Instance()->NumberOfExpansionsPurchased(), 1);
}

TEST_F(BuyingLand, APlotOfMoreWaterThanLandIsOfferedAsSea) {
    const std::string land = "Buy this plot and give your city room to grow. The trees and rocks are cleared for you.";
    const std::string sea = "Buy this stretch of sea and build out over the water: piers, boats and villas on stilts. "
                            "Any rocks in it are cleared for you.";
    // All water; all grass; 33 cells of water in 42; 12 in 34.
    for (const auto& [u, v, body] :
         std::vector<std::tuple<int, int, std::string>>{{8, 8, sea}, {6, 5, land}, {7, 3, sea}, {6, 3, land}}) {
        // More than half the cells have to be water: 33 of 42 leave only 9 of land, while 12 of 34
        // leave 22. The number of cells differs because not every block is whole.
        Open(BuyExpansionPopupRequest(*Expansions().GetBlock(u, v)));
        EXPECT_TRUE(Sees('"' + body + '"')) << u << ", " << v;
        Back();
    }
}

TEST_F(BuyingLand, StaysLockedWithoutTheMoneyOrANeighbour) {
    // One short of the block's price of 50000.
    GameState().SetBalance({Currencies::Cash, 49999});
    Buy(Meadow(), "BuyWithCash");
    // Goes past the popup, so the refusal has to come from UnlockBlock itself. The log entry gives
    // both values: not unlocked yet, and not able to be.
    Expansions().UnlockBlock(FarMeadow(), {});

    EXPECT_FALSE(Meadow().Unlocked() || FarMeadow().Unlocked());
    EXPECT_EQ(Balance(Currencies::Cash), 49999);
    EXPECT_EQ(log.Count("Unlocked || !CanUnlock  (False False)"), 1);
}

TEST_F(BuyingLand, AChestPaysOnceWhetherItOpensByItselfOrIsLeftBehind) {
    ExpansionBlock& block = BlockWithChest();
    const int gold = Balance(Currencies::Gold);
    Expansions().UnlockBlock(block, {Currencies::Cash, 1});
    // The reward is fixed and recorded at the moment of unlocking, before the chest opens. Reading
    // it here gives the amount to expect, as the draw is random.
    const int reward = GameState().UnprocessedChestGold().ToInt32();
    ASSERT_GT(reward, 0);
    Wait(20);
    EXPECT_EQ(Balance(Currencies::Gold), gold + reward);
    EXPECT_THAT(Engine::FindAll<KVBBuySignChest>(), IsEmpty());

    ExpansionBlock& harbour = *Expansions().GetBlockForIndex(All("FerryTerminal").at(0)->Tile().Index());
    Grant(*Expansions().GetBlock(harbour.U(), harbour.V() - 1));
    Expansions().UnlockBlock(harbour, {Currencies::Cash, 1});
    const int secondReward = GameState().UnprocessedChestGold().ToInt32();
    ASSERT_GT(secondReward, 0);
    // The city is left before the second chest opens. Its gold must come from the recorded amount,
    // and the zero at the end shows that it cannot be paid out again.
    Reload(*this);
    Wait(20);
    EXPECT_EQ(Balance(Currencies::Gold), gold + reward + secondReward);
    EXPECT_TRUE(GameState().UnprocessedChestGold().IsZero());
}

TEST_F(BuyingLand, CellsAreTintedByWhatCanBeDoneWithThem) {
    const auto alphaOf = [](const GridElement* cell) { return cell->GetColor().a; };
    const GridElement* owned = &Root().Grid().At(52, 52);
    const GridElement* forSale = Meadow().Cells().front();
    const GridElement* locked = FarMeadow().Cells().front();
    const GridElement* builtOn = Build("Cottage").Tile().Element();
    // Reads the four cells anew at each call, in the order owned, for sale, locked, built on.
    const auto alphas = [&] {
        return std::vector{alphaOf(owned), alphaOf(forSale), alphaOf(locked), alphaOf(builtOn)};
    };
    EXPECT_THAT(alphas(), ElementsAre(0.2f, 0.4f, 0, 0));
    EXPECT_FLOAT_EQ(forSale->GetColor().r, 0.53f);
    // Only where a building goes do the cells show their edges.
    const TALMOEngine::GridOverlay& overlay = *Root().Grid().Overlay();
    EXPECT_TRUE(overlay.IsSmooth());

    Root().Builder().BeginBuild(TemplateOf("Cottage"));
    // While placing, only free land of one's own is tinted, and more strongly. Hiding the tiles
    // below adds the built-on cell at 0.5, since the building no longer shows that it is taken.
    EXPECT_THAT(alphas(), ElementsAre(0.4f, 0, 0, 0));
    EXPECT_FALSE(overlay.IsSmooth());
    Root().Builder().SetTilesHidden(true);
    EXPECT_THAT(alphas(), ElementsAre(0.4f, 0, 0, 0.5f));
    Root().Builder().SetTilesHidden(false);
    Root().Builder().CancelBuild();
    EXPECT_TRUE(overlay.IsSmooth());
    // Hiding the tiles is enough to bring out the edges, even with no building being placed.
    Root().Builder().SetTilesHidden(true);
    EXPECT_FALSE(overlay.IsSmooth());
    Root().Builder().SetTilesHidden(false);
    // So do those that a road may take, each cell on its own; the road tool asks for no other tint.
    Root().RoadBuilder().BeginRoad({});
    EXPECT_FALSE(overlay.IsSmooth());
    EXPECT_THAT(alphas(), ElementsAre(0.2f, 0.4f, 0, 0));
    Root().RoadBuilder().CancelRoad();
    EXPECT_TRUE(overlay.IsSmooth());

    Grant(Meadow());
    Wait(1.5);
    // The granted block now has the tint of owned land, and the one behind it has gone from locked
    // to tinted.
    EXPECT_THAT(alphas(), ElementsAre(0.2f, 0.2f, 0.25f, 0));
}

TEST_F(BuyingLand, EveryBlockOfEveryIslandCanBeBoughtFromItsSign) {
    for (const Island island : AllIslands) {
        SCOPED_TRACE(NameOf(island));
        GoTo(*this, island);
        while (Expansions().HaveExpansionsLeft()) {
            // The search result is used without comparing it to the end, so as long as blocks are
            // left, one of them must be available. An unlock that failed would also keep the loop
            // from ending.
            ExpansionBlock& block = **std::ranges::find_if(Expansions().AllBlocks(), &ExpansionBlock::CanUnlock);
            ASSERT_TRUE(block.BuySign()) << block.ToString();
            Expansions().UnlockBlock(block, {});
        }
        EXPECT_EQ(Expansions().UnlockedBlocks(), std::ssize(Expansions().AllBlocks()));
        // Counted from the cells themselves, as a check on the total that was kept up block by
        // block.
        int grass = 0;
        for (const GridElement& cell : Root().Grid().Elements())
            grass += cell.Type() == SurfaceType::Grass;
        EXPECT_EQ(Expansions().GetUnlockedElementCount(SurfaceType::Grass), grass);
    }
    // Blocks unlocked with an empty price do not move the counter, unlike those paid for in cash
    // or gold.
    EXPECT_EQ(KVBExpansions::GoldCostCounter(), 0);
    EXPECT_EQ(log.Count("!CanUnlock"), 0);
}

TEST(OwnedLand, PricesSceneryAndUnopenedChestsOutlastARestart) {
    Support::Installation installation;
    installation.Run([](Support::HeadlessEngine& engine) {
        Support::Playing::StartToCity(engine);
        EXPECT_EQ(Meadow().Price().ToString(), "{Cash:50000,Gold:25}");
        EXPECT_EQ(OtherMeadow().Price().ToString(), "{Cash:55000,Gold:25}");
        // The save itself carries the expected numbers over to the second run, as no variable is
        // shared between the two.
        Saved().Set("SceneryFarAway", SceneryOn(*Expansions().GetBlock(6, 3)));
        // It quits while the scenery is going, and with the first, rich chest unopened.
        ExpansionBlock& block = *Expansions().GetBlockForIndex(All("Heliport").at(0)->Tile().Index());
        Grant(Meadow());
        Grant(*Expansions().GetBlock(block.U() + 1, block.V()));
        Expansions().UnlockBlock(block, {Currencies::Gold, 1});
        Saved().Set("GoldDue", Balance(Currencies::Gold) + GameState().UnprocessedChestGold().ToInt32());
        // Makes sure that the clearing really is unfinished at this point; otherwise the second
        // run would prove nothing.
        EXPECT_GT(SceneryOn(Meadow()), 0);
    });
    installation.Run([](Support::HeadlessEngine& engine) {
        Support::Playing::StartToCity(engine);
        EXPECT_TRUE(Meadow().Unlocked());
        EXPECT_EQ(SceneryOn(Meadow()), 0);
        EXPECT_EQ(SceneryOn(*Expansions().GetBlock(6, 3)), Saved().Find("SceneryFarAway")->As<int>());
        // The unopened chest's gold has been added to the balance by the time the city is up
        // again.
        EXPECT_EQ(Balance(Currencies::Gold), Saved().Find("GoldDue")->As<int>());
        // This price was set before the gold purchase and stays at 25. The far block's gold price
        // is one step higher, 25 + 5 = 30, in line with the one purchase made with gold.
        EXPECT_EQ(OtherMeadow().Price().ToString(), "{Cash:55000,Gold:25}");
        EXPECT_EQ(FarMeadow().Price().ToString(), "{Cash:60000,Gold:30}");
    });
}

TEST(OwnedLand, TheTableOfCostsEndsOnItsLastEntryAndIsNotForOldCities) {
    Support::HeadlessEngine engine;
    Engine::Object& object = Engine::Object::Create("Costs");
    auto& record = object.Add<TALMOEngine::Serializing>("Costs");
    auto& table = object.Add<KVBExpansionCostProperties>(std::vector{7, 8});
    // Each call moves on by one entry and then stays on the last. The calls run in the order
    // written because a braced list is evaluated from left to right.
    EXPECT_THAT((std::vector{table.GetCashCost(), table.GetCashCost(), table.GetCashCost()}), ElementsAre(7, 8, 8));

    // The record sits on the same object as the table, and importing into it switches the table
    // off. The cost is then 0 and a message is logged.
    record.Import(Save::NewDictionary({{"FeatureEnabled", false}}));
    EXPECT_EQ(table.GetCashCost(), 0);
    EXPECT_THAT(engine.log.Take(), Contains("This feature is not enabled!"));
}

} // namespace
