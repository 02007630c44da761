#include "game/festival/FestivalPlan.h"
#include "game/festival/PlanText.h"
#include "game/festival/buildings/FestivalBuilding.h"
#include "game/festival/core/FestivalSystemManager.h"
#include "game/festival/requirements/FestivalRewardAcceptedRequirement.h"
#include "game/interface/overlays/OverlayManager.h"
#include "game/world/buildings/KVBBuilderManager.h"
#include "support/IslandTest.h"

namespace KVBFestivalSystem {
namespace {

using TALMOEngine::BuildingState;

/// The fair with the game's grounds: its delivery phase needs them standing, and makes tokens at their entrance.
std::string GroundsPlan() {
    std::string plan(Testing::Plan);
    Testing::Replace(plan, "fair_generator.buildingName = FairGrounds",
                     "fair_generator.buildingName = FestivalGrounds");
    Testing::Replace(plan, "fair_delivered.requirements = [fair_delivery_req]",
                     "fair_delivered.requirements = [fair_delivery_req, fair_grounds]\n"
                     "fair_grounds.type = festivalConstructedBuildingReq\n"
                     "fair_grounds.buildingName = FestivalGrounds");
    return plan;
}

struct GroundsTest : Support::IslandTest {
    GroundsTest() {
        clocks.utcNow = DateTime(2027, 1, 4, 13, 30, 0, DateTimeKind::Utc);
        Engine::Object& festivals = Engine::Scenes::Find("Managers")->AddObject("Festivals");
        festivals.Add<FestivalSystemManager>(Properties::FromText(GroundsPlan()));
        festivals.Add<TALMOEngine::Serializing>("FestivalSystemManager");
        Step(2);
        Wait(2.5);
    }

    static FestivalSystemManager& Manager() { return *FestivalSystemManager::InstanceIfAvailable(); }
    static std::string Phase() {
        const Festival* festival = Manager().CurrentFestival();
        return festival ? festival->CurrentPhase()->Props().BaseKey() : "";
    }

    FestivalBuilding& Build(bool finished = true) {
        const GridIndex top = FindMeadow(4);
        auto& tile = TemplateOf("FestivalGrounds").Instantiate<TALMOEngine::GridTile>(&island->Grid().Owner());
        tile.SetStatus(TALMOEngine::GridTile::Status::Preview);
        EXPECT_TRUE(island->Builder().BuildAt(tile, {top.u + 3, top.v + 3}, false, false));
        Step();
        auto& grounds = tile.Owner().Require<FestivalBuilding>();
        if (finished)
            grounds.FinishConstruction();
        Step(3);
        return grounds;
    }

    static FestivalBuilding* Grounds() { return Engine::Find<FestivalBuilding>(); }

    /// Past the deadline the fair moves to its end, and claiming the reward stops it.
    void EndTheFair() {
        clocks.utcNow = DateTime(2027, 1, 9, 1, 0, 0, DateTimeKind::Utc);
        Wait(2.5);
        ASSERT_EQ(Phase(), "fair_end0");
        Manager().GetFirstRequirement<FestivalRewardAcceptedRequirement>()->ClaimReward();
        Step(3);
    }
};

TEST_F(GroundsTest, StandInTheDeliveryWithTheAttractionItAsksForBroken) {
    ASSERT_EQ(Phase(), "fair_delivery");
    FestivalBuilding& grounds = Build();
    ASSERT_EQ(grounds.State(), BuildingState::Normal);
    ASSERT_NE(grounds.TokenGenerator(), nullptr);
    EXPECT_TRUE(grounds.TokenGenerator()->IsRunning());
    EXPECT_TRUE(grounds.HasDeliveryIcon());
    for (const auto& child : grounds.Children()) {
        EXPECT_TRUE(child->Owner().IsActive());
        EXPECT_EQ(child->IsBrokenDown(), child->Type() == FestivalBuildingChildType::Attraction2);
        EXPECT_EQ(child->SpriteRenderers().front()->IsGreyscale(), child->IsBrokenDown());
    }
}

// With the icons out of sight behind a popup, grounds that come back into view renew their delivery icon, which
// starts counting down only once it is shown.
TEST_F(GroundsTest, TheirDeliveryIconIsRenewedWhileOutOfSight) {
    FestivalBuilding& grounds = Build();
    const Tracked* popup = &Manager();
    OverlayManager::Instance()->DisableInteractionRequest(popup);
    Wait(1);
    grounds.Tile().SetHidden(true);
    grounds.Tile().SetHidden(false);
    Wait(2);
    OverlayManager::Instance()->EnableInteractionRequest(popup);
    Wait(2);
    EXPECT_TRUE(grounds.HasDeliveryIcon());
}

// Grounds that wait for their demolition when the island loads keep their stock, and make nothing until it is
// cancelled.
TEST_F(GroundsTest, LoadedWhileQueuedForDemolitionTheyKeepTheirGenerator) {
    Build();
    clocks.Advance(3 * 360 + 1);
    Step(3);
    island->Destroyer().DestroyBuilding(*Grounds());
    island->Destroyer().DestroyBuilding(*Grounds());
    Step();
    ASSERT_TRUE(Grounds()->State() == BuildingState::Demolishing ||
                Grounds()->State() == BuildingState::WaitingForDemolishing);
    const std::int64_t stock = Grounds()->TokenGenerator()->Stock().Amount();
    EXPECT_EQ(stock, 3);

    Open(Island::GoneGreenlands);
    ASSERT_NE(Grounds(), nullptr);
    ASSERT_NE(Grounds()->TokenGenerator(), nullptr);
    EXPECT_NE(Grounds()->TokenGenerator()->FestivalActivity(), nullptr);
    EXPECT_FALSE(Grounds()->TokenGenerator()->IsRunning());
    EXPECT_EQ(Grounds()->TokenGenerator()->Stock().Amount(), stock);

    Grounds()->CancelDemolishment();
    Step();
    EXPECT_EQ(Grounds()->State(), BuildingState::Normal);
    EXPECT_TRUE(Grounds()->TokenGenerator()->IsRunning());
}

// The queue lets go of them first, or it would later work on grounds that are gone.
TEST_F(GroundsTest, TheEndOfTheFestivalTakesThemEvenFromTheDemolitionQueue) {
    Build();
    island->Destroyer().DestroyBuilding(*Grounds());
    Step();
    ASSERT_NE(Grounds()->State(), BuildingState::Normal);

    ASSERT_NO_FATAL_FAILURE(EndTheFair());
    EXPECT_EQ(Grounds(), nullptr);
    EXPECT_TRUE(island->Destroyer().DemolishList().empty());
    Wait(30);
}

// The builder lets go of them too: the player was moving them when the festival ended.
TEST_F(GroundsTest, TheEndOfTheFestivalTakesThemEvenFromTheBuilder) {
    Build();
    island->Builder().BeginMove(Grounds()->Owner());
    Step();
    ASSERT_TRUE(island->Builder().IsBuilding());

    ASSERT_NO_FATAL_FAILURE(EndTheFair());
    EXPECT_EQ(Grounds(), nullptr);
    EXPECT_FALSE(island->Builder().IsBuilding());
    Wait(5);
}

// Grounds still being built when the festival ends stay, as the festival never heard of them: finished, they free
// their crane and show no attraction, and they can be taken down like any building.
TEST_F(GroundsTest, UnfinishedAtTheEndTheyFreeTheCraneAndCanBeTakenDown) {
    // A minute before the deadline.
    clocks.utcNow = DateTime(2027, 1, 8, 23, 59, 0, DateTimeKind::Utc);
    Wait(2.5);
    const int busy = KVBBuilderManager::Instance()->CurrentBuildCount();
    Build(false);
    ASSERT_EQ(Grounds()->State(), BuildingState::Constructing);
    EXPECT_EQ(KVBBuilderManager::Instance()->CurrentBuildCount(), busy + 1);

    clocks.Advance(120);
    Wait(2.5);
    ASSERT_EQ(Phase(), "fair_end0");
    Manager().GetFirstRequirement<FestivalRewardAcceptedRequirement>()->ClaimReward();
    Step(3);
    // The plan's other festival passes at once.
    ASSERT_TRUE(WaitUntil([] { return !Manager().IsFestivalActive(); }, 10));
    ASSERT_NE(Grounds(), nullptr);

    clocks.Advance(601);
    Wait(2);
    EXPECT_EQ(Grounds()->State(), BuildingState::Normal);
    EXPECT_EQ(KVBBuilderManager::Instance()->CurrentBuildCount(), busy);
    EXPECT_EQ(Grounds()->TokenGenerator(), nullptr);
    for (const auto& child : Grounds()->Children())
        EXPECT_FALSE(child->Owner().IsActive());

    island->Destroyer().DestroyBuilding(*Grounds());
    Step();
    clocks.Advance(3600);
    Wait(5);
    EXPECT_EQ(Grounds(), nullptr);
}

} // namespace
} // namespace KVBFestivalSystem
