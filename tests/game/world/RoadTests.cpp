/*
 * Lays roads, walkways and rivers on an empty meadow and checks how the pieces join, what they let
 * pass and what traffic they bring. The road tool works in steps: Draw takes it in hand and taps
 * cells, and CloseTool puts it away and runs two frames, after which traffic has caught up with
 * the roads. Vehicles are then found in the scene and followed frame by frame against the piece
 * under them. The last two cases leave the roads and send vehicles along curved routes.
 */
#include "framework/time/Timing.h"
#include "game/interface/overlays/OverlayManager.h"
#include "game/world/ambient/LotFigures.h"
#include "game/world/splines/BezierSpline.h"
#include "game/world/templates/TrafficTemplates.h"
#include "game/world/traffic/KVBVehicleManager.h"
#include "game/world/traffic/PathFollowingVehicle.h"
#include "support/IslandTest.h"

namespace {

using namespace TALMOEngine;
using testing::ElementsAre;
using testing::Property;

/// Cells are counted from the top of a meadow.
class RoadTest : public Support::IslandTest {
protected:
    GridIndex At(int u, int v) const { return {_top.u + u, _top.v + v}; }
    // The 7 lets every kind through: roads, walkways and rivers are all found with it.
    Road* RoadAt(int u, int v) const { return Road::GetRoadOfTypeAt(island->Grid(), At(u, v), 7, true); }

    /// Taps every cell of a rectangle with the tool; without a name it removes.
    void Draw(std::string_view name, GridIndex from, GridIndex to) {
        // The tool stays in hand after this, so a case that needs traffic or a closed tool has to
        // call CloseTool itself.
        island->RoadBuilder().BeginRoad(TemplateOf(name));
        for (int u = from.u; u <= to.u; ++u)
            for (int v = from.v; v <= to.v; ++v)
                island->RoadBuilder().PlaceRoad(At(u, v));
    }
    void CloseTool() {
        island->RoadBuilder().CancelRoad();
        Step(2);
    }
    // Gives -1 for a cell without a piece. In the other numbers 2 stands for a joined neighbour to
    // the east and 8 for one to the west; north and south make up the remaining 5 of 15.
    std::vector<int> MasksOfRow(int v, int length) const {
        std::vector<int> masks;
        masks.reserve(length);
        for (int u = 0; u < length; ++u)
            masks.push_back(RoadAt(u, v) ? RoadAt(u, v)->SpriteIndex() : -1);
        return masks;
    }

private:
    GridIndex _top = FindMeadow(12);
};

TEST_F(RoadTest, PiecesJoinTheirOwnKindAndComeBackAfterALoad) {
    Draw("Road", {0, 1}, {3, 1});
    Draw("Road", {1, 0}, {1, 2});
    Draw("Walkway", {4, 1}, {4, 1});
    EXPECT_TRUE(OverlayManager::Instance()->InteractionDisabled());
    // The crossing at 1 joins on all four sides, 15, and the piece at 2 on two, 2 + 8 = 10. The
    // walkway at 4 lies next to a road but is of another kind, so the road ends with 8 and the
    // walkway has 0.
    EXPECT_THAT(MasksOfRow(1, 5), ElementsAre(2, 15, 10, 8, 0));

    // Taking out the piece at 2 costs its neighbours the side towards it: 15 - 2 leaves 13, and 8
    // - 8 leaves 0.
    Draw("", {2, 1}, {2, 1});
    CloseTool();
    // With the tool closed this tap must do nothing, so the piece at 0 keeps its 2.
    island->RoadBuilder().PlaceRoad(At(0, 1));
    EXPECT_FALSE(OverlayManager::Instance()->InteractionDisabled());
    EXPECT_THAT(MasksOfRow(1, 5), ElementsAre(2, 13, -1, 0, 0));
    // Opening the island again rebuilds the pieces from what was saved, and they have to join as
    // before.
    Open(Island::GoneGreenlands);
    EXPECT_THAT(MasksOfRow(1, 5), ElementsAre(2, 13, -1, 0, 0));
}

TEST_F(RoadTest, ACrossingLetsEachKindPassOnlyItsOwnWay) {
    Draw("River", {1, 0}, {1, 2});
    Draw("Road", {0, 1}, {2, 1});
    // The road laid over the river turned that cell into a bridge, which belongs to both kinds.
    const Road& bridge = *RoadAt(1, 1);
    EXPECT_EQ(bridge.Owner().Name(), "RoadBridge");
    EXPECT_EQ(bridge.SpriteIndex(), 10);
    for (const Direction direction : AllDirections) {
        const bool isAlong = direction == Direction::East || direction == Direction::West;
        EXPECT_EQ(bridge.IsAccessableFrom(direction, Road::TypeRoad), isAlong);
        EXPECT_EQ(bridge.IsAccessableFrom(direction, Road::TypeWater), !isAlong);
    }

    // The bridge is drawn in two parts, and both have to be hidden.
    island->RoadBuilder().SetRoadsHidden(true);
    EXPECT_THAT(
        bridge.Owner().GetAllInChildren<Engine::SpriteRenderer>(),
        ElementsAre(Property(&Engine::Component::IsEnabled, false), Property(&Engine::Component::IsEnabled, false)));
}

TEST_F(RoadTest, ARefusedTapChangesNothing) {
    Draw("River", {0, 0}, {0, 0});
    int events = 0;
    // The handlers are added after the river is laid, so only what the refused taps do is counted.
    island->Destroyer().TileDestroyedEvent += [&](GridTile&, GridTile::Status) { ++events; };
    island->RoadBuilder().RoadBuiltEvent += [&](GridTile&) { ++events; };
    island->Grid()[At(0, 0)].SetUnlocked(false);
    island->Grid()[At(1, 0)].SetUnlocked(false);
    Draw("Road", {0, 0}, {1, 0});
    // A cell outside the grid has to be refused as quietly as a locked one.
    island->RoadBuilder().PlaceRoad({-1, 9999});

    EXPECT_EQ(events, 0);
    EXPECT_EQ(RoadAt(0, 0)->Type(), Road::TypeWater);
    EXPECT_FALSE(RoadAt(1, 0));
    // The cell is still locked, yet a direct call with true as its last argument builds there: it
    // was the lock and not the ground that refused the tap.
    EXPECT_TRUE(island->RoadBuilder().BuildAt(TemplateOf("Road"), At(1, 0), true));
}

TEST_F(RoadTest, ABuildingNoticesTheRoadBesideIt) {
    ASSERT_TRUE(island->Builder().BuildAt(TemplateOf("Cottage"), At(3, 3), false, false));
    const auto& cottage = island->Grid().TileAt(At(3, 3))->Owner().Require<Building>();
    // A road that meets the cottage only at a corner does not count as beside it.
    Draw("Road", {4, 4}, {4, 4});
    EXPECT_FALSE(cottage.HasRoad());
    Draw("Road", {4, 3}, {4, 3});
    EXPECT_TRUE(cottage.HasRoad());
    // The removing tool passes over the cottage as well and takes only the road.
    Draw("", {3, 3}, {4, 3});
    EXPECT_FALSE(cottage.HasRoad());
    EXPECT_TRUE(island->Grid().TileAt(At(3, 3)));
}

TEST_F(RoadTest, TrafficGrowsWithTheRoadsOnceTheToolIsClosed) {
    const auto count = [](Vehicle::VehicleType type) {
        return std::ranges::count(Engine::FindAll<Vehicle>(), type, &Vehicle::Type);
    };
    Draw("Road", {0, 0}, {5, 0});
    CloseTool();
    // The seventh cell brings no vehicle however many frames pass while the tool is in hand; the
    // taxi appears once it is closed.
    Draw("Road", {6, 0}, {6, 0});
    Step(3);
    EXPECT_THAT(Engine::FindAll<Vehicle>(), testing::IsEmpty());
    CloseTool();
    EXPECT_EQ(count(Vehicle::VehicleType::Taxi), 1);

    Draw("Road", {0, 0}, {11, 11});
    CloseTool();
    EXPECT_EQ(count(Vehicle::VehicleType::Taxi), 2);
    EXPECT_EQ(count(Vehicle::VehicleType::Civilian), 18);
}

TEST_F(RoadTest, AVehicleTurnsOnlyAtTheEndsAndIsReplacedWhenItsRoadGoes) {
    Draw("Road", {0, 0}, {7, 0});
    CloseTool();
    const Handle vehicle = Engine::Find<Vehicle>();
    // From the middle of the first cell to the middle of the last are 7 cells, so twelve turns
    // make about 84 cells of driving.
    vehicle->SetSpeed(25);
    int turns = 0;
    for (int frame = 0; frame < 100; ++frame) {
        const Direction before = vehicle->CurrentDirection();
        Step();
        const GridPoint place = vehicle->CurrentLocation() - GridPoint(At(0, 0));
        // The vehicle keeps to the middle of the row, between 0.5 and 7.5 along it.
        ASSERT_EQ(place.v, 0.5f);
        ASSERT_NEAR(place.u, 4, 3.5);
        if (vehicle->CurrentDirection() != before) {
            // The frame in which it turns can also carry it some way back, so a turn is accepted
            // up to one cell from either end: below 1.5 or above 6.5.
            ASSERT_GT(std::abs(place.u - 4), 2.5f);
            ++turns;
        }
    }
    EXPECT_NEAR(turns, 12, 1);

    // So long that taking one cell off the way would make no difference to a float.
    Away(1e7);

    // Stopping it first keeps it on the very cell that is about to be removed.
    vehicle->SetSpeed(0);
    const int u = Math::FloorToInt(vehicle->CurrentLocation().u) - At(0, 0).u;
    Draw("", {u, 0}, {u, 0});
    Step();
    // The handle goes empty with its vehicle, and the one vehicle found afterwards is therefore a
    // new one.
    EXPECT_FALSE(vehicle);
    EXPECT_EQ(Engine::FindAll<Vehicle>().size(), 1u);
}

TEST_F(RoadTest, TrafficDrivesEachFrameAsLongAsItLastsAtTheAnimationsSpeed) {
    Draw("Road", {0, 0}, {11, 0});
    CloseTool();
    const Handle vehicle = Engine::Find<Vehicle>();
    vehicle->SetSpeed(1);
    // Runs a single frame of the given length and returns how far the vehicle went. At speed 1
    // this equals the seconds, times the animation scale.
    const auto driven = [&](double seconds) {
        const GridPoint before = vehicle->CurrentLocation();
        RunFrame(seconds);
        return before.DistanceTo(vehicle->CurrentLocation());
    };
    EXPECT_NEAR(driven(0.01), 0.01, 1e-4);
    EXPECT_NEAR(driven(0.02), 0.02, 1e-4);
    TALMO::Scheduling::Timing::SetAnimationScale(3);
    EXPECT_NEAR(driven(0.01), 0.03, 1e-4);
}

TEST_F(RoadTest, TrafficKeepsToItsOwnWaysAndIsDrawnBetweenWhatItPasses) {
    Draw("River", {3, 0}, {3, 11});
    Draw("Walkway", {7, 0}, {7, 11});
    Draw("Walkway", {0, 10}, {11, 10});
    // The two rows and the two side columns close into a ring of road, which crosses the river and
    // the walkway twice each. The walkway along row 10 crosses the river once.
    for (const int line : {1, 5}) {
        Draw("Road", {0, line}, {11, line});
        Draw("Road", {line == 1 ? 0 : 11, 1}, {line == 1 ? 0 : 11, 5});
    }
    CloseTool();
    // Tries a cottage on every cell of the meadow. Cells that hold a road, walkway or river refuse
    // it, so houses line all the ways.
    for (const GridIndex cell : Footprint(At(11, 11), {12, 12}))
        island->Builder().BuildAt(TemplateOf("Cottage"), cell, false, false);

    const std::vector<Vehicle*> all = Engine::FindAll<Vehicle>();
    // Handles notice when a vehicle is destroyed, which plain pointers would not. A vehicle that
    // got stuck and was replaced would fail the check below.
    const std::vector<Handle<Vehicle>> vehicles(all.begin(), all.end());
    std::set<std::pair<int, int>> kindsAndPieces;
    for (int frame = 0; frame < 200; ++frame) {
        Step();
        for (const Handle<Vehicle>& vehicle : vehicles) {
            ASSERT_TRUE(vehicle) << "none gets stuck";
            vehicle->SetSpeed(10);
            const GridPoint place = vehicle->CurrentLocation();
            const GridIndex cell(Math::FloorToInt(place.u), Math::FloorToInt(place.v));
            // Asks for the vehicle's own kind, which a crossing also answers to. Finding nothing
            // means that the vehicle has left its way.
            const Road* road = Road::GetRoadOfTypeAt(island->Grid(), cell, vehicle->RoadType(), true);
            ASSERT_TRUE(road);
            kindsAndPieces.emplace(vehicle->RoadType(), road->Type());
            // People walk as large as those who stand on the lots, whichever way they turn.
            const Vector2 size = vehicle->Owner().LocalScale();
            const bool isWalker = vehicle->RoadType() == static_cast<int>(KVBEnums::RoadType::Walkway);
            // The sign of the width is dropped because it changes with the direction a walker
            // faces.
            ASSERT_EQ(std::abs(size.x), isWalker ? LotFigures::LifeSize : 1);
            ASSERT_EQ(size.y, isWalker ? LotFigures::LifeSize : 1);

            const auto drawn = vehicle->Owner().Require<Engine::SpriteRenderer>().SortKey();
            for (const Engine::SpriteRenderer* part : road->Owner().GetAllInChildren<Engine::SpriteRenderer>())
                ASSERT_EQ(part->SortKey() > drawn, part != road->Tile().SpriteRenderer()) << "only a railing covers it";
            for (const Direction side : AllDirections) {
                // Houses to the east and south are nearer and must cover the vehicle, while those
                // to the north and west must lie behind it. Empty cells and other ways are passed
                // over.
                const bool isInFront = side == Direction::East || side == Direction::South;
                const GridTile* house = island->Grid().TileAt(ApplyDirection(cell, side));
                ASSERT_TRUE(!house || house->IsRoad() || (house->SpriteRenderer()->SortKey() > drawn) == isInFront);
            }
        }
    }
    using Pair = std::pair<int, int>;
    // The first number is the vehicle's kind and the second the piece under it. A crossing's
    // number is the sum of its kinds: 1 + 2 for road and walkway, 1 + 4 for road and water, 2 + 4
    // for walkway and water. Kind 4 appears only with the plain piece, so water traffic is never
    // met on a crossing.
    EXPECT_THAT(kindsAndPieces,
                ElementsAre(Pair(1, 1), Pair(1, 3), Pair(1, 5), Pair(2, 2), Pair(2, 3), Pair(2, 6), Pair(4, 4)));
}

TEST_F(RoadTest, APathVehicleLeavesWaitsAndComesBack) {
    // This is a copy, so the changes below leave the shared content as it is.
    Content::PathVehicleDefinition definition =
        *std::ranges::find_if(Content::Pieces().pathVehicles, [](const auto& each) { return !each.blades.empty(); });
    definition.speed = 100;
    definition.awayTime = 2;
    definition.dockedTime = -1;
    // 400 along the ground and 300 up.
    const auto& spline = Engine::Object::Create("Route").Add<Splines::BezierSpline>(
        std::vector<Vector3>{{0, 0, 0}, {40, 0, -30}, {80, 0, -60}, {400, 0, -300}});
    auto& vehicle = TrafficTemplates::MakePathVehicle(definition).Instantiate<PathFollowingVehicle>();
    std::vector<bool> arrivals;
    // Notes the direction of each arrival: true at the far end, false back at the start.
    vehicle.OnTargetReachedEvent += [&](PathFollowingVehicle&) { arrivals.push_back(vehicle.IsLeavingMap()); };
    const auto isSeen = [&] {
        return std::ranges::any_of(vehicle.Owner().GetAllInChildren<Engine::Renderer>(), &Engine::Renderer::IsEnabled);
    };

    // The inner control points lie close to the start, so even steps of the curve's parameter
    // would put the vehicle at 95 across when half of them are done. Driving at a steady 100 along
    // a way of 500, it is at 200,150 after 2.5 seconds.
    vehicle.Init(spline, 20);
    Wait(2.5);
    EXPECT_LT(Distance(vehicle.Owner().Position().XY(), Vector2(200, 150)), 5);
    // It reaches the end after 5 seconds and stays away for 2, so at 6 it is out of sight.
    Wait(3.5);
    EXPECT_FALSE(isSeen());
    // It sets out again at 7 seconds and is back at 12. The check at 16 finds it still in place,
    // as the docked time of -1 does not send it off again.
    Wait(10);
    EXPECT_THAT(arrivals, ElementsAre(true, false));
    EXPECT_TRUE(isSeen() && !vehicle.IsTravelling());
    EXPECT_LT(vehicle.Owner().Position().XY().Length(), 0.01f);
    EXPECT_TRUE(vehicle.Owner().GetInChildren<Engine::ParticleSystem>()->IsPlaying());
}

TEST_F(RoadTest, EveryPathVehicleSetsOutInFrontOfItsBuilding) {
    for (int index = 0; index < static_cast<int>(Island::Count); ++index) {
        for (const Content::SiteDefinition& site : Content::IslandOf(static_cast<Island>(index)).sites) {
            auto& vehicle = TrafficTemplates::MakePathVehicle(*Content::Pieces().FindPathVehicle(site.vehicle))
                                .Instantiate<PathFollowingVehicle>();
            vehicle.Init(Engine::Object::Create("Route").Add<Splines::BezierSpline>(site.route), site.routePointCount);
            // Read after Init, which has put the vehicle at the start of its route.
            const Vector2 start = vehicle.Owner().Position().XY();
            // Worked out from the site's cell and the template's size, so the building itself need
            // not stand.
            const int building = GridTile::GetSortingOrder({site.cell.u, site.cell.v},
                                                           TemplateOf(site.building).Get<GridTile>()->Size());
            // Every frame of the first 100 units is checked, since the order can change along the
            // way. It must exceed even the building's order plus one, which is where the people in
            // a front yard are drawn.
            for (; Distance(vehicle.Owner().Position().XY(), start) < 100; Step())
                ASSERT_GT(vehicle.Owner().Require<Engine::SpriteRenderer>().SortingOrder(), building + 1)
                    << site.building;
        }
    }
}

} // namespace
