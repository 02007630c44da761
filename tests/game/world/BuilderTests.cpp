/*
 * Drives the builder on a small island: previews are begun, dragged, turned, confirmed or
 * cancelled, and buildings are lifted and set down again. After each story the tests compare the
 * places that have to agree, namely the grid's cells, the list of tiles and the saved records, and
 * often whether interaction is released again. A final test plays thousands of random steps beside
 * a simple model and compares everything after each one.
 */
#include "game/interface/overlays/OverlayManager.h"
#include "game/world/SmallIsland.h"

#include <random>

namespace TALMOEngine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using Placing = SmallIslandTest;

TEST_F(Placing, BeginsOnTheNearestSpotThatIsFreeBoughtAndOfTheRightSurface) {
    // Begins a preview just to read where it starts, then cancels it, so that one call doesn't
    // influence the next.
    const auto startOf = [&](const Engine::Template& kind) {
        Builder().BeginBuild(kind);
        const GridIndex start = Builder().CurrentTile()->Index();
        Builder().CancelBuild();
        return start;
    };
    EXPECT_EQ(startOf(hut), GridIndex(5, 5));
    Build(hut, 5, 5);
    // With (5, 5) taken the preview moves to a neighbour, and with that one locked to the
    // neighbour on the other side.
    EXPECT_EQ(startOf(hut), GridIndex(5, 4));
    Grid().At(5, 4).SetUnlocked(false);
    EXPECT_EQ(startOf(hut), GridIndex(5, 6));

    // The camera now looks at the shore. A barn needs a second cell at u - 1, and u = 0 is water,
    // so the nearest spot that fits is u = 2.
    Island().IslandCamera().Owner().SetLocalPosition(Grid().GetPositionForGridPoint({0.5f, 2.5f}));
    EXPECT_EQ(startOf(barn), GridIndex(2, 2));
    // With every cell locked no spot qualifies. The preview then starts on the nearest one
    // regardless of whether it could be built there.
    for (GridElement& element : Grid().Elements())
        element.SetUnlocked(false);
    EXPECT_EQ(startOf(barn), GridIndex(0, 2));
    Step();
    EXPECT_EQ(Engine::FindAll<Building>().size(), 1) << "cancelled previews leave nothing behind";
}

TEST_F(Placing, AConfirmedSpotHoldsWhateverComesDuringTheAnimation) {
    Builder().BeginBuild(barn);
    Step();
    DragTo(3, 3);
    Builder().UpdateMirrored(true);
    GridTile* reported = nullptr;
    // The tile is returned at once while still a preview. The callback comes when the animation is
    // over, after the wait below.
    GridTile* tile = Builder().FinishBuild([&](GridTile& placed) { reported = &placed; });
    EXPECT_EQ(tile->GetStatus(), GridTile::Status::Preview);

    // These calls arrive during the animation. The spot is settled by then, so they must not move
    // or cancel it, and a second confirmation yields null.
    DragTo(0, 0);
    Builder().UpdateMirrored(true);
    Builder().CancelBuild();
    EXPECT_EQ(Builder().FinishBuild(), nullptr);
    Wait(1);
    EXPECT_EQ(reported, tile);
    EXPECT_THAT(Entries(), ElementsAre(Pair("3,3", "Barn")));
    EXPECT_FALSE(OverlayManager::Instance()->InteractionDisabled());
}

TEST_F(Placing, AnotherTilePlacedMeanwhileDoesNotStartThePreviewsConstruction) {
    Builder().BeginBuild(hall);
    Step();
    // The tree is placed while the hall is still a preview. It gets its own finished tile, and the
    // hall must neither start building nor take a crane.
    ASSERT_TRUE(Builder().BuildAt(tree, {8, 8}, false, true));
    EXPECT_EQ(Grid().TileAt({8, 8})->GetStatus(), GridTile::Status::Created);
    EXPECT_EQ(Builder().CurrentBuilding()->State(), BuildingState::Preview);
    EXPECT_EQ(Cranes().CurrentBuildCount(), 0);
}

TEST_F(Placing, AMoveTakesTheRecordAlongAndCanBeCancelled) {
    // Mirrored, the barn covers (5, 5) and (5, 4) rather than (5, 5) and (4, 5).
    const Handle building = Build(barn, 5, 5, true);
    int added = 0;
    // Subscribed after the barn was built, so it counts just what the moves announce, which should
    // be nothing.
    Island().BuildingAddedEvent += [&](IsometricIsland&, Building&) { ++added; };

    Builder().BeginMove(building->Owner());
    EXPECT_FALSE(At(5, 5) || At(5, 4));
    Flip();
    DragTo(7, 7);
    // Cancelling undoes the drag and the flip together: both original cells hold the same building
    // again.
    Builder().CancelBuild();
    EXPECT_TRUE(At(5, 5) == building && At(5, 4) == building);

    Builder().BeginMove(building->Owner());
    DragTo(1, 7);
    // The flip takes the mirroring off, so at (1, 7) the second cell would be (0, 7). One step
    // further, at (2, 7), both are on land.
    Flip();
    EXPECT_FALSE(Builder().CanBuild()) << "half of it would stand in the water";
    DragTo(2, 7);
    Confirm();
    EXPECT_THAT(Entries(), ElementsAre(Pair("2,7", "Barn")));
    EXPECT_TRUE(Saved().Contains("Isle_Tile(2,7)") && !Saved().Contains("Isle_Tile(5,5)"));
    EXPECT_EQ(added, 0);
}

TEST_F(Placing, ALiftedBuildingStaysInTheSave) {
    Build(hut, 5, 5);
    Load();
    Builder().BeginMove(At(5, 5)->Owner());
    // The hut is still lifted when another tile is built and the island is loaded again. Its
    // record has to survive that, with the hut back at its old spot in its normal state.
    DragTo(2, 2);
    Builder().BuildAt(tree, {8, 8}, false, true);
    Load();
    // Looked up anew, since loading replaces the buildings.
    ASSERT_TRUE(At(5, 5));
    EXPECT_EQ(At(5, 5)->State(), BuildingState::Normal);
    EXPECT_FALSE(OverlayManager::Instance()->InteractionDisabled());
}

TEST_F(Placing, DestroyingALiftedBuildingSparesTheOneUnderIt) {
    const Handle other = Build(hut, 2, 2);
    const Handle lifted = Build(hut, 5, 5);
    Builder().BeginMove(lifted->Owner());
    DragTo(2, 2);
    // Confirming over an occupied spot fails and destroys the lifted hut. Clearing its cells there
    // must not touch those of the hut it hovers over.
    Confirm();
    EXPECT_EQ(log.Count("[FinishBuild] Can't place"), 1);
    // The handle turns false once its building is gone.
    EXPECT_TRUE(At(2, 2) == other && !lifted);
    EXPECT_THAT(Entries(), ElementsAre(Pair("2,2", "Hut")));
    EXPECT_TRUE(Saved().Contains("Isle_Tile(2,2)") && !Saved().Contains("Isle_Tile(5,5)"));
}

TEST_F(Placing, ForceClearsTheWayExceptForSceneryAndRefusalsAnnounceNothing) {
    Build(hut, 5, 5);
    Builder().BuildAt(tree, {4, 4}, false, true);
    std::vector<std::string> destroyed;
    Destroyer().TileDestroyedEvent +=
        [&](GridTile& tile, GridTile::Status) { destroyed.push_back(tile.Owner().Name()); };

    // Four refusals: scenery can't push a building away, a hall needs force to do so, even force
    // doesn't help at (5, 0), and a hut can't stand in the water. None of them may destroy
    // something first.
    EXPECT_FALSE(Builder().BuildAt(tree, {5, 5}, false, true));
    EXPECT_FALSE(Builder().BuildAt(hall, {5, 5}, false, false));
    EXPECT_FALSE(Builder().BuildAt(hall, {5, 0}, false, true));
    Build(hut, 0, 3);
    EXPECT_THAT(destroyed, IsEmpty());

    // The hall reaches from (5, 5) to at least (4, 4), so both the hut and the tree have to go.
    // The removal is logged for the hut but not for the tree.
    EXPECT_TRUE(Builder().BuildAt(hall, {5, 5}, false, true));
    EXPECT_THAT(destroyed, ElementsAre("Hut", "Tree"));
    EXPECT_EQ(log.Count("we need to remove"), 1);
    EXPECT_EQ(log.Count("In order to build Hall at (5,5), we need to remove Hut at (5,5)"), 1);
}

TEST_F(Placing, HidingCoversScaffoldsAndLaterBuildingsButNotScenery) {
    Build(hall, 5, 5);
    Builder().BuildAt(tree, {8, 8}, false, true);
    // Names the objects below the grid whose sprite is switched on, in the order of the hierarchy.
    const auto shown = [&] {
        std::vector<std::string> names;
        for (const auto* renderer : Grid().Owner().GetAllInChildren<Engine::SpriteRenderer>())
            if (renderer->IsEnabled())
                names.push_back(renderer->Owner().Name());
        return names;
    };

    Builder().SetTilesHidden(true);
    // Built while the tiles are hidden, the hut has to start out hidden as well and appear with
    // the rest.
    Builder().BuildAt(hut, {2, 2}, false, false);
    EXPECT_THAT(shown(), ElementsAre("Tree"));
    EXPECT_TRUE(OverlayManager::Instance()->InteractionDisabled());
    Builder().SetTilesHidden(false);
    // The hall is still under construction, so its scaffold stands in for it.
    EXPECT_THAT(shown(), ElementsAre("Scaffold", "Tree", "Hut"));
    EXPECT_FALSE(OverlayManager::Instance()->InteractionDisabled());
}

/// Plays at random beside a model of what should stand where.
class RandomPlay : public SmallIslandTest {
protected:
    // Uses the generator's raw output, which the standard fixes, instead of a distribution, whose
    // results may differ between libraries. The count must be above zero.
    int Roll(int count) { return static_cast<int>(_random() % static_cast<unsigned>(count)); }
    // Has to match the keys of the entries, since the model is compared with them directly.
    static std::string KeyOf(GridIndex index) { return fmt::format("{},{}", index.u, index.v); }

    // Builds something new when given null, otherwise moves the given building. The model is
    // changed only after a confirmation; a cancelled or reloaded attempt must leave things as they
    // were.
    void PlaceOrMove(Building* moved) {
        const Engine::Template kind = std::array{hut, barn, barn, hall}[Roll(4)];
        // Name, spot and mirroring are read before the building is lifted off its tile.
        const std::string name = moved ? moved->Owner().Name() : kind.Name();
        const std::string from = moved ? KeyOf(moved->Tile().Index()) : "";
        bool mirrored = moved && moved->Tile().Mirrored();
        moved ? Builder().BeginMove(moved->Owner()) : Builder().BeginBuild(kind);
        Step();
        if (Roll(3) == 0) {
            Flip();
            mirrored = !mirrored;
        }
        const GridIndex to(Roll(Side), Roll(Side));
        DragTo(to.u, to.v);

        // Out of 40, one ends in a reload and seven in a cancel. The other 32 confirm, provided
        // the spot is allowed.
        const int ending = Roll(40);
        if (ending == 0) {
            Load();
        } else if (ending < 8 || !Builder().CanBuild()) {
            Builder().CancelBuild();
        } else {
            Confirm();
            // Erased before the new spot is added, because a move may end where it began and the
            // insertion would then fail. For a new building the key is empty and nothing is
            // erased.
            _expected.erase(from);
            // The insertion also checks the builder: it fails if the model holds a building at a
            // spot the builder called free.
            ASSERT_TRUE(_expected.emplace(KeyOf(to), (mirrored ? "!" : "") + name).second);
            ++(moved ? _moves : _placements);
        }
    }

    // Picks a random cell and one action. A choice that doesn't suit what stands there does
    // nothing, and the step still passes.
    void TakeStep() {
        Building* building = At(Roll(Side), Roll(Side)).Get();
        const bool isNormal = building && building->State() == BuildingState::Normal;
        // Out of 100: 35 place, 30 move, 20 demolish, 12 let time pass, one finishes the
        // demolitions, one loads and one does nothing.
        const int action = Roll(100);
        if (action < 35) {
            PlaceOrMove(nullptr);
        } else if (action < 65 && isNormal) {
            PlaceOrMove(building);
        } else if (action >= 65 && action < 85 && isNormal) {
            Destroyer().DestroyBuilding(*building);
        } else if (action >= 65 && action < 72 && building && building->IsConstructed()) {
            // Reached when the building isn't in its normal state, as the branch before takes
            // those. Constructed but not normal, it can be spared.
            building->CancelDemolishment();
        } else if (action >= 85 && action < 97) {
            Skip(Roll(200));
        } else if (action == 97) {
            Destroyer().FinishAll();
        } else if (action == 98) {
            Load();
        }
        Step();
    }

    // Takes buildings that were due for demolition at the last check and are gone now out of the
    // model, then demands that entries, cells, tiles, records and the demolition list all agree
    // with it.
    void CheckAgreement() {
        // Only a demolition may take a building away.
        std::erase_if(_doomed,
                      [&](const std::string& key) { return !Entries().contains(key) && _expected.erase(key); });
        // Emptied here and filled again below, so it describes the state after this step for use
        // in the next check.
        _doomed.clear();
        ASSERT_EQ(Entries(), _expected);

        std::size_t covered = 0, listed = 0;
        for (const Handle<GridTile>& tile : Grid().Tiles()) {
            // A spot the model doesn't know would yield an empty name, which fails the comparison.
            ASSERT_EQ(_expected[KeyOf(tile->Index())], (tile->Mirrored() ? "!" : "") + tile->Owner().Name());
            for (const GridIndex cell : tile->Cells()) {
                // A covered cell must point back to the tile that claims it, and none may lie in
                // the water at u = 0.
                ASSERT_TRUE(tile == Grid().TileAt(cell) && cell.u > 0) << cell.ToString();
                ++covered;
            }
            const BuildingState state = tile->Owner().Require<Building>().State();
            const auto record = Saved().At(Grid().GetKeyForIndex(tile->Index())).As<Save::DictionaryPtr>();
            ASSERT_EQ(record->At("state").ToInt32(), static_cast<int>(state));
            // Relies on the order of the states: waiting for demolition and whatever follows it
            // belong to the demolition list.
            if (state >= BuildingState::WaitingForDemolishing) {
                _doomed.push_back(KeyOf(tile->Index()));
                ++listed;
            }
        }
        // Tiles were counted from their own cells, this counts from the grid. A cell left occupied
        // by a tile that is gone would make the numbers differ.
        ASSERT_EQ(covered, std::ranges::count_if(Grid().Elements(), &GridElement::Tile));
        ASSERT_EQ(Grid().Tiles().size(), _expected.size());
        ASSERT_EQ(Island().BuildingsOnIsland().size(), _expected.size());
        ASSERT_EQ(std::ranges::count_if(Saved(), [](auto& entry) { return entry.first.starts_with("Isle_Tile"); }),
                  _expected.size());
        ASSERT_EQ(Destroyer().DemolishList().size(), listed);
        ASSERT_EQ(Destroyer().IsDestroying(), listed > 0);
    }

    // The fixed seed makes a failing step number repeatable.
    std::mt19937 _random{7};
    std::map<std::string, std::string> _expected;
    std::vector<std::string> _doomed;
    int _placements = 0;
    int _moves = 0;
};

TEST_F(RandomPlay, KeepsCellsTilesAndRecordsInAgreement) {
    for (int step = 0; step < 3000; ++step) {
        // A fatal failure in a helper ends just that helper. The wrapper stops the test as well,
        // at the first step that went wrong.
        ASSERT_NO_FATAL_FAILURE(TakeStep()) << "at step " << step;
        ASSERT_NO_FATAL_FAILURE(CheckAgreement()) << "at step " << step;
    }
    // Guards against a run that agrees because hardly anything was built or moved.
    EXPECT_GT(_placements, 150);
    EXPECT_GT(_moves, 50);
}

} // namespace
} // namespace TALMOEngine
