/*
 * Follows buildings through time: construction with cranes and scaffolds, demolition one after
 * another, both continued while the game is closed, and the icons above them. A hut stands at
 * once, a hall takes 100 seconds, and a demolition takes 100 seconds from the end of the one
 * before. The tests skip game time and compare what is left with those figures, reloading in
 * between to show that the records carry the work on.
 */
#include "engine/ui/controls/Button.h"
#include "framework/time/Timing.h"
#include "game/interface/overlays/OverlayManager.h"
#include "game/interface/overlays/OverlayProgress.h"
#include "game/world/Clickable.h"
#include "game/world/SmallIsland.h"
#include "game/world/icons/LevelGridTileIcon.h"
#include "support/Installation.h"

namespace TALMOEngine {
namespace {

using enum BuildingState;
using KVBEnums::GridTileIconType;
using testing::ElementsAre;
using Buildings = SmallIslandTest;

/// Frames take a little game time too.
constexpr double Slack = 2;

// True if either sign of construction is left, so its negation demands that both are gone.
bool ShowsConstruction() {
    return Engine::Object::Find("Scaffold") || Engine::Find<OverlayProgress>();
}

TEST_F(Buildings, HoldACraneAndShowAScaffoldUntilTheirTimeHasCome) {
    std::vector<int> busyCranes;
    int completions = 0;
    // Subscribed before the first hut is built, so the huts' events are counted too.
    Cranes().BuildCountChangedEvent += [&](int busy, int) { busyCranes.push_back(busy); };
    Island().BuildingConstructionCompletedEvent += [&](IsometricIsland&, Building&, double) { ++completions; };
    EXPECT_EQ(Build(hut, 2, 2)->State(), Normal);

    const Handle building = Build(hall, 5, 5);
    // Two seconds before the hall is due. The frames in between take some time as well, which is
    // why the skips stop short of the exact moment.
    Skip(98);
    EXPECT_EQ(building->State(), Constructing);
    EXPECT_TRUE(ShowsConstruction() && !building->TileRenderer()->IsEnabled());
    Skip(2);
    EXPECT_EQ(building->State(), Normal);
    EXPECT_TRUE(!ShowsConstruction() && building->TileRenderer()->IsEnabled());
    // The hut accounts for the first two zeros as it keeps no crane busy. The hall then takes one
    // and gives it back.
    EXPECT_THAT(busyCranes, ElementsAre(0, 0, 1, 0));
    EXPECT_EQ(completions, 2);

    building->Owner().Require<Clickable>().OnClick(building->Owner());
    EXPECT_EQ(building->clicks, 1);
}

TEST_F(Buildings, ThatAreSpedUpCompleteInTheNextPassOrWhenTheirIslandIsNextLoaded) {
    const Handle building = Build(hall, 5, 5);
    // Speeding up doesn't complete the hall itself. Its state changes in the next step.
    Cranes().SpeedupAll();
    EXPECT_EQ(building->State(), Constructing);
    Step();
    EXPECT_EQ(building->State(), Normal);

    Build(hall, 8, 8);
    Unload();
    // No building is loaded now, so the speed-up can reach only the record. Reading the cranes
    // back from storage proves that it was saved there.
    Cranes().SpeedupAll();
    EXPECT_EQ(Cranes().CurrentBuildCount(), 0);
    Cranes().Owner().Require<Serializing>().Deserialize();
    Load();
    EXPECT_EQ(At(8, 8)->State(), Normal) << "the speed-up was in the record";
    EXPECT_FALSE(ShowsConstruction());
}

TEST_F(Buildings, AreDemolishedInTurnAndCanBeSpared) {
    std::vector<Handle<Building>> row;
    for (int u = 1; u <= 4; ++u)
        row.push_back(Build(hut, u, 2));
    for (int index = 0; index < 3; ++index)
        Destroyer().DestroyBuilding(*row[index]);
    // Asking twice for the same building must not queue it twice or delay it.
    Destroyer().DestroyBuilding(*row[2]);
    Skip(30);
    // Third in turn, it ends after 300 seconds, and 30 have passed.
    EXPECT_NEAR(Destroyer().GetTimeTillDestroyed(*row[2]), 270, Slack);

    row[1]->CancelDemolishment();
    Destroyer().DestroyBuilding(*row[3]);
    // The spared building leaves a gap: the spots of the others aren't numbered anew, so the next
    // one is 4 although three are queued.
    EXPECT_EQ(row[3]->SpotInDestroyQueue(), 4);
    // This one was being demolished. The next in the queue starts now and gets its full 100
    // seconds.
    row[0]->CancelDemolishment();
    EXPECT_THAT(Destroyer().DemolishList(), ElementsAre(row[2], row[3]));
    EXPECT_NEAR(row[2]->DemolishTimeLeft(), 100, Slack);

    Step();
    // A spared building can be queued again, and finishing everything takes it too. Just the one
    // spared for good remains.
    Destroyer().DestroyBuilding(*row[0]);
    Destroyer().FinishAll();
    Step();
    EXPECT_THAT(Island().BuildingsOnIsland(), ElementsAre(row[1]));
    EXPECT_FALSE(Destroyer().IsDestroying());
}

TEST_F(Buildings, KeepTheirOrderInAQueueThatGrowsBetweenLoads) {
    Destroyer().DestroyBuilding(*Build(hut, 9, 9));
    Load();
    // Queued from u = 3 down to 1, against the order of the grid, so a queue rebuilt from the grid
    // after loading would be found out.
    for (int u = 3; u >= 1; --u)
        Destroyer().DestroyBuilding(*Build(hut, u, 2));
    Load();
    EXPECT_THAT(Destroyer().DemolishList(), ElementsAre(At(9, 9), At(3, 2), At(2, 2), At(1, 2)));
}

TEST(BuildingWork, GoesOnWhileTheGameIsClosed) {
    Support::Installation installation;
    // Kept apart because the installation's own time is overwritten for each session.
    const DateTime start = installation.options.now;
    // Runs one session at the given number of seconds after the first, not after the previous one.
    // The sessions share nothing but the installation, so the storage is saved before each ends.
    const auto playAfter = [&](double seconds, void (*play)(SmallIsland&)) {
        installation.options.now = start.AddSeconds(seconds);
        installation.Run([=](Support::HeadlessEngine& engine) {
            SmallIsland island(engine);
            engine.Step(3);
            play(island);
            TALMO::Storage::Storage::SaveAll();
        });
    };

    // The huts are due at 100, 200 and 300 seconds, the hall at 100.
    playAfter(0, [](SmallIsland& island) {
        for (int u = 1; u <= 3; ++u)
            island.Destroyer().DestroyBuilding(*island.Build(island.hut, u, 2));
        island.Build(island.hall, 5, 5);
        island.Cranes().AddCranes(2, true);
    });
    playAfter(60, [](SmallIsland& island) {
        EXPECT_NEAR(island.At(5, 5)->ConstructionTimeLeft(), 40, Slack);
        EXPECT_TRUE(ShowsConstruction());
        EXPECT_EQ(island.Cranes().BuildList().at(0).Template(), island.hall);
        EXPECT_EQ(island.Cranes().MaxBuildCount(), 7);
        EXPECT_EQ(island.Cranes().IapCraneCount(), 2);
    });
    // At 150 the hall and the first hut are done, and the second hut has 200 - 150 = 50 seconds
    // left.
    playAfter(150, [](SmallIsland& island) {
        EXPECT_EQ(island.At(5, 5)->State(), Normal);
        EXPECT_FALSE(island.At(1, 2));
        EXPECT_NEAR(island.At(2, 2)->DemolishTimeLeft(), 50, Slack);
    });
    // The second demolition began at 100, while the game was closed. Had it been counted from the
    // load at 150, more than 30 seconds would be left.
    playAfter(170, [](SmallIsland& island) {
        EXPECT_NEAR(island.At(2, 2)->DemolishTimeLeft(), 30, Slack) << "a demolition that followed on keeps its end";
    });
    playAfter(1000, [](SmallIsland& island) { EXPECT_EQ(island.Island().BuildingsOnIsland().size(), 1); });
}

TEST_F(Buildings, ShowOnlyTheirMostImportantIconAndNoneWhileTheOverlaysAreLocked) {
    // Gives the icons time to settle, then names the active ones. Hidden icons are not found.
    const auto shown = [&] {
        Wait(0.5);
        std::vector<std::string> names;
        for (const GridTileIcon* icon : Engine::FindAll<GridTileIcon>())
            names.push_back(icon->Owner().Name());
        return names;
    };
    const Handle building = Build(hut, 5, 5);
    building->Icons().SetIcon(GridTileIconType::UpgradeArrow);
    // The missing road outranks the upgrade arrow that was asked for. The arrow is kept but not
    // shown.
    EXPECT_THAT(shown(), ElementsAre("MissingRoadIcon"));
    // An icon that exists as one type can't be had as another.
    EXPECT_THROW(building->Icons().SetIcon<LevelGridTileIcon>(GridTileIconType::MissingRoad), InvalidCastError);

    // A preview locks the overlays. The demolition icon set meanwhile has to wait until it is
    // cancelled.
    Builder().BeginBuild(hut);
    Destroyer().DestroyBuilding(*building);
    EXPECT_THAT(shown(), ElementsAre());
    Builder().CancelBuild();
    EXPECT_THAT(shown(), ElementsAre("DemolishIcon"));

    building->Icons().RemoveIcon(GridTileIconType::UpgradeArrow);
    building->CancelDemolishment();
    building->OnAdjacentRoadsChanged(nullptr);
    EXPECT_THAT(shown(), ElementsAre("MissingRoadIcon"));
    // Counts inactive icons too: after the removals just the road icon may exist, hidden ones
    // included.
    EXPECT_EQ(Engine::FindAll<GridTileIcon>(Engine::Inactive::Include).size(), 1) << "a hidden icon is removed too";

    const Vector2 icon = Engine::Find<Engine::UI::Button>()->Owner().Position().XY() + Vector2(0, 50);
    const Vector2 screen = Island().IslandCamera().WorldToScreen(icon);
    // The camera measures from the bottom and the tap from the top of a screen 720 high, so y is
    // turned round.
    Tap({screen.x, 720 - screen.y});
    // The road icon was requested again by the change of roads. Had that added a second listener,
    // one tap would count twice.
    EXPECT_EQ(building->clicks, 1) << "however often the icon was asked for";
}

} // namespace
} // namespace TALMOEngine
