/*
 * Plays the building confirm bar and the road bar by tapping through a running city, then compares
 * the island, the money spent and the labels on screen. The fixture unlocks the grid, opens
 * requests for a Cottage and measures spending as differences between calls, so a test that calls
 * Spent() also moves the baseline for its next check. Tests of busy cranes first tie up the whole
 * crane count with one long job, which leaves a cottage standing at index 0.
 */
#include "CityTest.h"
#include "engine/render/Camera.h"
#include "game/economy/KVBGameState.h"
#include "game/economy/stats/KVBGameStats.h"
#include "game/interface/placement/PlacementPopupRequests.h"
#include "game/world/IsometricIsland.h"
#include "game/world/buildings/Builder.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/KVBBuilderManager.h"
#include "game/world/grid/ObjectTemplateManager.h"
#include "game/world/roads/RoadBuilder.h"

using namespace TALMOEngine;

namespace {

class PlacementTest : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        // With the cells unlocked, a locked cell cannot be the reason why a spot is refused.
        for (TALMOEngine::GridElement& cell : Island().Grid().Elements())
            cell.SetUnlocked(true);
    }

    static IsometricIsland& Island() { return *IsometricIsland::Current(); }
    static Engine::Template Cottage() { return ObjectTemplateManager::Instance()->GetTemplateWithName("Cottage"); }
    static Currencies Price() { return Cottage().Get<Building>()->InitialPurchasePrice(); }
    static std::vector<Handle<Building>> Cottages() {
        auto buildings = Island().BuildingsOnIsland();
        std::erase_if(buildings, [](const Handle<Building>& building) { return building->CachedName() != "Cottage"; });
        return buildings;
    }

    /// Since the last call.
    Currencies Spent() {
        // The game keeps a running total, so the last one seen is stored and subtracted. Totals of
        // 100 and then 130 give 100 on the first call and 30 on the second.
        const Currencies spent = KVBGameState::Instance()->CurrenciesSpent();
        return spent - std::exchange(_spent, spent);
    }
    void Buy(bool instant = false) {
        Open(BuildConfirmPopupRequest(Cottage(), instant));
        TapOn("Bar/Row/Confirm");
    }
    // Leaves one cottage whose job holds MaxBuildCount cranes for a time no test will reach. The
    // job that the purchase started is ended first, so the cottage is tracked once.
    void OccupyEveryCrane() {
        Buy();
        KVBBuilderManager& cranes = *KVBBuilderManager::Instance();
        cranes.FinishTracking(*Cottages().back());
        cranes.StartTracking(*Cottages().back(), 1e9, cranes.MaxBuildCount());
        // Drops the cost of this cottage, so that the test's first Spent() covers its own
        // purchases alone.
        Spent();
    }

private:
    Currencies _spent;
};

TEST_F(PlacementTest, ABuildingIsPaidForOnceWhenItsPlaceIsConfirmed) {
    Open(BuildConfirmPopupRequest(Cottage(), false));
    EXPECT_FALSE(Sees("Shop") || Sees("Settings") || Sees("Cash/Add"));
    TapOn("Flip");
    EXPECT_TRUE(Spent().IsEmpty());

    // The point is looked up once, so the second tap lands on the same spot whatever the first one
    // did to the bar. No Settle comes between them, and a single price must still be charged.
    const Vector2 confirm = Support::Sight::Find("Bar/Row/Confirm").at(0).area.Center();
    Tap(confirm);
    Tap(confirm);
    Settle();
    EXPECT_EQ(Spent(), Price());
    ASSERT_EQ(Cottages().size(), 1);
    EXPECT_EQ(Cottages()[0]->State(), BuildingState::Constructing);
    EXPECT_TRUE(Cottages()[0]->Tile().Mirrored());
    EXPECT_TRUE(Sees("Shop") && Sees("Queue"));
    EXPECT_EQ(TextOf("Cranes"), "4/5");
}

TEST_F(PlacementTest, NothingIsBuiltOnABadSpotOrAfterBackingOut) {
    Open(BuildConfirmPopupRequest(Cottage(), false));
    const Rect& bounds = Island().IslandBounds();
    Island().Builder().UpdatePosition({bounds.Center().x, bounds.y + 300}, false);
    ASSERT_FALSE(Island().Builder().CanBuild());
    // Confirming on a refused spot keeps the placement going, and it takes Back to end it.
    TapOn("Bar/Row/Confirm");
    EXPECT_TRUE(Island().Builder().IsBuilding());
    Back();
    EXPECT_FALSE(Island().Builder().IsBuilding());
    EXPECT_TRUE(Cottages().empty() && Spent().IsEmpty());
}

TEST_F(PlacementTest, WithEveryCraneBusyOneIsHiredForAGoldOrThePlacementEnds) {
    OccupyEveryCrane();
    Buy();
    Back();
    Settle();
    EXPECT_FALSE(Island().Builder().IsBuilding() || PopupManager::Instance()->IsShowingPopup());

    // Read before buying, while one cottage already stands, so the expected sum is the price of
    // the next one and not the initial price that Price() gives.
    const Currencies price = Cottage().Get<Building>()->PurchasePrice();
    Buy();
    TapOn("Gold");
    Settle();
    EXPECT_EQ(Spent(), price + Currencies(Currencies::Gold, 1));
    EXPECT_EQ(Cottages().size(), 2);
    EXPECT_EQ(KVBGameStats::Instance()->GoldSpent_CraneHire(), 1);
    EXPECT_EQ(KVBGameStats::Instance()->GoldSpent_CashBuildings(), price.GetValue(Currencies::Gold).ToInt32());
    EXPECT_EQ(TextOf("Cranes"), "0/5");
}

TEST_F(PlacementTest, AnInstantBuildAndAMoveNeedNoCrane) {
    OccupyEveryCrane();
    Buy(true);
    // Index 0 is the cottage that occupies the cranes, so the new one is at 1.
    const Handle<Building> cottage = Cottages().at(1);
    EXPECT_EQ(cottage->State(), BuildingState::Normal);
    EXPECT_EQ(Spent(), Currencies(Currencies::Gold, KVBGameStats::Instance()->GoldSpent_ImmediateBuild()));

    PopupManager::Instance()->CloseRecursive(false);
    cottage->ClickHandler(cottage->Owner());
    TapOn("OverlayButtons/Move");
    TapOn("Flip");
    TapOn("Bar/Row/Confirm");
    EXPECT_TRUE(cottage->Tile().Mirrored());
    EXPECT_EQ(cottage->State(), BuildingState::Normal);
    // The move is free, since the check above already took the cost of the instant build.
    EXPECT_TRUE(Spent().IsEmpty());
}

TEST_F(PlacementTest, TheRoadBarLetsTapsThroughAndLeavesNoToolOn) {
    int pieces = 0;
    Island().RoadBuilder().RoadBuiltEvent += [&](GridTile&) { ++pieces; };
    TapOn("Roads");
    for (const float x : {500.0f, 640.0f, 780.0f})
        Tap({x, 300});
    EXPECT_GT(pieces, 0);

    // The tool's place is noted while the bar is open, so it can still be tapped straight after
    // Confirm. That late tap must not switch road building back on.
    const Vector2 canal = Support::Sight::Find("road_tool_river").at(0).area.Center();
    Support::Playing::Tap(*this, "Bar/Row/Confirm");
    Tap(canal);
    Settle();
    EXPECT_FALSE(Island().RoadBuilder().IsBuildingRoad());
    EXPECT_TRUE(Sees("Roads"));
}

} // namespace
