/*
 * Tests the chest that an island drops once a day, and the stock of buildings given as rewards.
 * The chest tests follow its manager from timer to ready to dropped, across absences and changes
 * of island, and then check where it lands and when it pays. For the landing they add a second
 * manager with their own rule for land on sale, and set which cells are owned. The stock is
 * checked by building and demolishing a cottage.
 */
#include "game/city/chests/DropChest.h"
#include "game/city/chests/KVBDropChestManager.h"
#include "game/economy/KVBGameState.h"
#include "game/economy/KVBRewardBuildingInventory.h"
#include "support/IslandTest.h"

namespace {

using namespace TALMOEngine;
using ChestState = KVBDropChestManager::ChestState;

class DropChestTest : public Support::IslandTest {
protected:
    static Decimal Gold() { return KVBGameState::Instance()->Balance().GetValue(Currencies::Gold); }
    KVBDropChestManager& Manager() const { return island->DropChestManager(); }

    // Every cell is set, so land that was owned before and is not in the list becomes locked
    // again.
    void OwnOnly(std::vector<GridIndex> cells) {
        for (GridElement& cell : island->Grid().Elements())
            cell.SetUnlocked(std::ranges::count(cells, cell.Index()) > 0);
    }
    /// One besides the island's own, for which only `forSale` has a buy sign.
    KVBDropChestManager& AddManager(GridIndex forSale, GridIndex fallback) {
        Engine::Object& object = Engine::Object::Create("Another");
        // It saves under a name of its own, apart from the state of the island's manager.
        object.Add<Serializing>("Another");
        return object.Add<KVBDropChestManager>(
            *island, KVBDropChestManager::Settings{
                         DropChest::MakeTemplate(), [forSale](GridIndex cell) { return cell == forSale; }, {fallback}});
    }
    void TapChestAt(GridIndex cell) {
        island->Input()->CenterViewOn(cell, false);
        Tap(PixelOf(cell));
    }
};

TEST_F(DropChestTest, TheTimerRunsADayWhetherOrNotTheIslandIsLoaded) {
    Away(23 * 3600);
    Open(Island::BountyBreeze);
    Open(Island::GoneGreenlands);
    EXPECT_NEAR(Manager().RemainingTimeUntilDrop(), 3600, 1);
    // Of the 3600 seconds left, 3590 pass while away, so the timer has about 10 to go and the wait
    // of 11 carries it past the end.
    Away(3590);
    EXPECT_EQ(Manager().State(), ChestState::Timer);
    Wait(11);
    EXPECT_EQ(Manager().State(), ChestState::Ready);

    Away(24 * 3600);
    Open(Island::BountyBreeze);
    EXPECT_EQ(Manager().State(), ChestState::Ready);
    Manager().DropChest();
    // Loading the island again must bring back the dropped chest exactly once, neither losing it
    // nor adding another.
    Open(Island::BountyBreeze);
    EXPECT_EQ(Manager().State(), ChestState::Dropped);
    EXPECT_EQ(Engine::FindAll<DropChest>().size(), 1u);
}

TEST_F(DropChestTest, ItPrefersLandForSaleAndNeverDisplacesABuilding) {
    const GridIndex top = FindMeadow(6);
    const GridIndex owned(top.u + 1, top.v);
    const GridIndex home(top.u + 5, top.v + 5);
    island->Builder().BuildAt(TemplateOf("Cottage"), home, false, false);
    OwnOnly({owned});

    // The cells are used up in order: first the one for sale, then the owned one. What remains is
    // the fallback, where the cottage stands, so the third drop finds no place.
    KVBDropChestManager& manager = AddManager(top, home);
    EXPECT_EQ(manager.DropChest(), top);
    EXPECT_EQ(manager.DropChest(), owned);
    EXPECT_EQ(manager.DropChest(), GridIndex::Invalid);
    EXPECT_EQ(island->Grid().TileAt(home)->Owner().Name(), "Cottage");
}

TEST_F(DropChestTest, ItPaysOnceAndOnlyOnOwnedLand) {
    const GridIndex cell = FindMeadow(1);
    OwnOnly({});
    AddManager(cell, cell).DropChest();
    const Decimal before = Gold();
    Wait(2);
    TapChestAt(cell);
    EXPECT_EQ(Gold(), before);

    OwnOnly({cell});
    TapChestAt(cell);
    TapChestAt(cell);
    // One payment is 5 to 9 gold, so two would come to at least 10 and break the upper bound.
    EXPECT_THAT((Gold() - before).ToInt32(), testing::AllOf(testing::Ge(5), testing::Le(9)));
    Open(Island::GoneGreenlands);
    EXPECT_FALSE(Engine::Find<DropChest>());

    // Ownership is set again because another island has been opened since. This time the chest
    // must go by itself after the tap, without a change of island.
    OwnOnly({cell});
    AddManager(cell, cell).DropChest();
    Wait(2);
    TapChestAt(cell);
    EXPECT_TRUE(WaitUntil([] { return !Engine::Find<DropChest>(); }, 10));
}

TEST_F(DropChestTest, ARewardBuildingIsAvailableWhileFewerStandThanWereGranted) {
    KVBRewardBuildingInventory& inventory = *KVBRewardBuildingInventory::Instance();
    inventory.AddBuilding("Cottage", 2);
    inventory.AddBuilding("Bakery", 3);
    inventory.AddBuilding("Well", 0);
    // This takes the bakeries back to 0, and the well was granted 0 times. Neither may be listed
    // once the stock has been read back from its saved state.
    inventory.RemoveBuilding("Bakery", 3);
    inventory.Owner().Require<Serializing>().Deserialize();
    EXPECT_THAT(inventory.AvailableBuildings(), testing::ElementsAre("Cottage"));

    island->Builder().BeginBuild(TemplateOf("Cottage"));
    Wait(1);
    island->Builder().FinishBuild();
    Wait(2);
    Away(3600);
    Step(2);
    // Two were granted and one stands, which leaves 1. Demolishing it brings the number back to 2.
    EXPECT_EQ(inventory.GetAmountAvailable("Cottage"), 1);
    island->Destroyer().DestroyBuilding(*island->BuildingsOnIsland().back());
    Away(3600);
    Step(2);
    EXPECT_EQ(inventory.GetAmountAvailable("Cottage"), 2);
}

} // namespace
