/*
 * Loads small islands from tab-separated cell maps and saved dictionaries, then checks that cells,
 * tiles and records keep in step. Data runs both ways: a record of cell and name entries becomes
 * tiles through the registered templates, and tiles built later are expected back in that record.
 * Cases that supply their own record unload the island, set the record and only then load, so that
 * the load starts from it. With a loading cover up, the rebuild is spread over frames and the
 * scheduler's routines wait; without one it is complete when Load returns.
 */
#include "game/world/IslandState.h"
#include "game/world/SmallIsland.h"

namespace TALMOEngine {
namespace {

using KVBEnums::SurfaceType;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using Grids = SmallIslandTest;

TEST_F(Grids, ReadTheirCellMapAndSurviveAFaultyOne) {
    // The padded " 2 " still gives Beach at 1,0. The 7 is a fourth column and the 8 a third row on
    // a 3 by 2 grid, so neither counts as available: the list ends at index 6.
    Load({{.size = {3, 2}, .elementTypes = "1\t 2 \t3\r\n4\t5\t6\t7\r\n8"}});
    EXPECT_EQ(Grid().At(1, 0).Type(), SurfaceType::Beach);
    EXPECT_EQ(Grid().At(2, 1).Type(), SurfaceType::Rock);
    EXPECT_THAT(Grid().AvailableElementTypes(), ElementsAre(false, true, true, true, true, true, true));

    log.Take();
    Load({{.size = {3, 2}, .elementTypes = "1\tx\t-1"}});
    // The map has one row for a grid of two, so the three cells of the second row find no text,
    // hence three messages with a length of 0. Index 0 is true here and false above: unusable
    // cells do count, as type 0.
    EXPECT_THAT(Grid().AvailableElementTypes(), ElementsAre(true, true));
    EXPECT_EQ(log.Count("Unable to parse 'x' at 1,0 on Isle"), 1);
    EXPECT_EQ(log.Count("index.v (1) >= typeLines.Length (1)"), 1);
    EXPECT_EQ(log.Count(">= types.Length (0)"), 3);
    log.Take();
}

TEST_F(Grids, ConvertBetweenPositionsAndCells) {
    // Halves go to the even neighbour: 2.5 becomes 2 and -0.5 becomes 0, while 3.5 becomes 4 and
    // 1.5 becomes 2. Rounding halves up would give 3 for the first.
    EXPECT_EQ(GridIndex(GridPoint(2.5f, -0.5f)), GridIndex(2, 0));
    EXPECT_EQ(GridIndex(GridPoint(3.5f, 1.5f)), GridIndex(4, 2));
    EXPECT_TRUE(Grid().At(9, 8).IsVisible() && !Grid().At(9, 8).IsFullyVisible());
    EXPECT_TRUE(Grid().At(8, 8).IsFullyVisible()) << "its bottom corner lies on the edge";

    Grid().Owner().SetLocalPosition({1000, 500});
    // Positions are relative to the grid's origin. One step in the first index goes 50 right and
    // 25 down, one in the second 50 left and 25 down. So -60,-25 is grid point -0.1,1.1, which is
    // outside but clamps to 0,1, and 0,-501 is 10.02,10.02, just past the last cell 9,9.
    const struct {
        Vector2 position;
        GridIndex cell, clamped;
    } cases[] = {{{0, -25}, {0, 0}, {0, 0}},
                 {{50, -50}, {1, 0}, {1, 0}},
                 {{-60, -25}, GridIndex::Invalid, {0, 1}},
                 {{0, -501}, GridIndex::Invalid, {9, 9}}};
    for (const auto& [position, cell, clamped] : cases) {
        EXPECT_EQ(Grid().ConvertIslandCoordinateToGridIndex(position + Vector2(1000, 500), false), cell);
        EXPECT_EQ(Grid().ConvertIslandCoordinateToGridIndex(position + Vector2(1000, 500), true), clamped);
    }
    // This is the cell's top corner plus the grid's own offset: 1000 + (3 - 1) * 50 is 1100, and
    // 500 - (3 + 1) * 25 is 400.
    EXPECT_EQ(Grid().GetWorldPositionForGridIndex({3, 1}), Vector3(1100, 400));
    EXPECT_FLOAT_EQ(Grid().GetZForGridIndex({4, 6}), -1.5f);
}

TEST_F(Grids, ShowEachCellsTintOnThatCell) {
    // The sides differ so that swapped indices would show: there is no cell 1,5 on this grid.
    Load({{.size = {7, 4}}});
    // Reads the drawn pixel at a grid point. Screen y runs upwards and the rows of the picture
    // downwards, so y is taken from 719, the last of 720 rows.
    const auto seenAt = [&](float u, float v) {
        const Vector2 screen = Island().IslandCamera().WorldToScreen(Grid().GetPositionForGridPoint({u, v}));
        return Draw().At(static_cast<int>(screen.x), 719 - static_cast<int>(screen.y));
    };
    Grid().At(5, 1).SetColor({1, 0, 0, 1});
    Step();
    // Two points near opposite corners show that the tint fills the cell; 6,1 and 5,2, the next
    // cells along each axis, must stay black.
    EXPECT_EQ(seenAt(5.1f, 1.1f), 0xFFFF0000);
    EXPECT_EQ(seenAt(5.9f, 1.9f), 0xFFFF0000);
    EXPECT_EQ(seenAt(6.1f, 1.5f), 0xFF000000);
    EXPECT_EQ(seenAt(5.5f, 2.1f), 0xFF000000);
}

TEST_F(Grids, KeepTrackOfMirroredFootprintsAndTheirNeighbours) {
    // Mirrored, the barn covers 5,5 and 5,4, so its middle is 5.5,5. Its object stands elsewhere,
    // at the bottom corner of the anchor cell: grid point 6,6, which is 0,-300.
    GridTile& mirrored = Build(barn, 5, 5, true)->Tile();
    EXPECT_TRUE(At(5, 4) && !At(4, 5));
    EXPECT_EQ(mirrored.Middle(), GridPoint(5.5f, 5));
    EXPECT_EQ(mirrored.Owner().Position(), Vector3(0, -300));
    EXPECT_EQ(mirrored.SpriteRenderer()->SortingOrder(), 81);

    GridTile& square = Build(hall, 4, 5)->Tile();
    GridTile& below = Build(hut, 3, 6)->Tile();
    Build(hut, 5, 6);
    // A neighbour is listed once for each cell it touches. The two-by-two hall borders the barn at
    // 5,4 and at 5,5, so the barn comes twice; the hut at 5,6 meets only a corner and is left out.
    EXPECT_THAT(Grid().GetNeighbourTiles(square), ElementsAre(&mirrored, &mirrored, &below));
    EXPECT_THAT(Entries(),
                ElementsAre(Pair("3,6", "Hut"), Pair("4,5", "Hall"), Pair("5,5", "!Barn"), Pair("5,6", "Hut")));
    EXPECT_TRUE(Saved().Contains("Isle_Tile(5,5)"));
}

TEST_F(Grids, LoadWhatTheyCanOfADamagedRecordAndThenMendIt) {
    Unload();
    // The hall at 4,4 also covers 3,3, so it and the tree cannot both stand, and the hall is the
    // one that remains. Its name is found whatever the case and written back as registered.
    Saved().Set("Isle", Save::NewDictionary({{"3,3", "Tree"},
                                             {"4,4", "hall"},
                                             {"0,7", "!Barn"},
                                             {"-1,5", "Hut"},
                                             {"5", "Hut"},
                                             {"6,6", "Castle"},
                                             {"40,2", "Hut"}}));
    Load();
    EXPECT_EQ(log.Count("has invalid index."), 2);
    EXPECT_EQ(log.Count("does not have template with name Castle."), 1);
    EXPECT_THAT(Entries(), ElementsAre(Pair("0,7", "!Barn"), Pair("4,4", "Hall")));
    EXPECT_EQ(Island().BuildingsOnIsland().size(), 2);
}

TEST_F(Grids, LoseNoMoreThanAnObjectWhoseOwnRecordIsDamagedAndSaveWhatIsBuiltAfter) {
    log.Allow("Grid entry 5,5 => Hall could not be read: ");
    for (const bool isBehindALoadingScreen : {false, true}) {
        Unload();
        Saved().Set("Isle", Save::NewDictionary({{"3,3", "Hut"}, {"5,5", "Hall"}, {"7,7", "Hut"}}));
        Saved().Set("Isle_Tile(5,5)", Save::NewDictionary({{"hasRoad", "yes"}}));
        // The cover has to be up before Load, which then works in shares. Without it the waiting
        // loop below has nothing to do.
        std::optional<Engine::Resources::Cover> cover;
        if (isBehindALoadingScreen)
            cover.emplace();
        Load();
        while (Grid().IsLoading())
            Step();
        cover.reset();

        EXPECT_EQ(Island().BuildingsOnIsland().size(), 3) << isBehindALoadingScreen;
        // Building makes the grid write its record again, so a hall dropped during the load would
        // now vanish from the record for good.
        Build(hut, 8, 8);
        EXPECT_THAT(Entries(),
                    ElementsAre(Pair("3,3", "Hut"), Pair("5,5", "Hall"), Pair("7,7", "Hut"), Pair("8,8", "Hut")));
        EXPECT_EQ(Saved().At("Isle_Tile(5,5)").As<Save::DictionaryPtr>()->At("hasRoad").ToString(), "yes")
            << "the damaged record stays as it was";
    }
    EXPECT_EQ(log.Count("Grid entry 5,5 => Hall could not be read: "), 2);
}

// Adds one each time the scheduler resumes it, so the count tells how often routines have run. It
// never ends by itself, and it holds its own share of the counter, which therefore stays valid
// even after the caller has returned.
Routine CountPasses(std::shared_ptr<int> passes) {
    while (true) {
        co_yield NextFrame;
        ++*passes;
    }
}

TEST_F(Grids, BehindALoadingScreenRebuildAShareAFrameAndAnnounceOnlyAWholeIsland) {
    constexpr int Side = 40;
    std::string row;
    for (int u = 0; u < Side; ++u)
        row += u == 0 ? "1" : "\t1";
    std::string map;
    for (int v = 0; v < Side; ++v)
        map += row + "\n";
    const IsometricGrid::Settings large{.size = {Side, Side}, .elementTypes = map};
    Unload();
    const Save::DictionaryPtr record = Save::NewDictionary();
    for (int u = 0; u < Side; u += 2)
        for (int v = 0; v < Side; ++v)
            record->Set(fmt::format("{},{}", u, v), "Hut");
    // Every second column is filled: 20 * 40 is 800 huts, half of the 1600 cells.
    const int huts = Side * Side / 2;
    // With fewer entries the loading could be over before the loop below has seen a half-built
    // island.
    ASSERT_GT(huts, 2 * IsometricGrid::EntriesPerFrame);
    Saved().Set("Isle", record);
    const auto passes = std::make_shared<int>(0);
    TALMO::Scheduling::Scheduler::Instance()->StartRoutine(CountPasses(passes));

    std::optional<Engine::Resources::Cover> cover(std::in_place);
    Load(large);
    const int passesBefore = *passes;
    // Load itself counts as the first frame.
    int frames = 1;
    for (; Grid().IsLoading(); ++frames) {
        EXPECT_TRUE(Engine::Resources::IsAnythingUnsettled());
        // Until the announcement the routines must stand still; from then on all 800 tiles must be
        // there. Loading may last beyond the announcement, so the count can move inside this loop.
        const bool isWhole = std::ranges::distance(Grid().Tiles()) == huts;
        if (Island().HasGridDeserialized())
            EXPECT_TRUE(isWhole) << "announced half built";
        else
            EXPECT_EQ(*passes, passesBefore) << "the game clock waits for the whole island";
        // A save meanwhile keeps the whole island that the record holds.
        Grid().Owner().Require<Serializing>().Serialize();
        EXPECT_EQ(Entries().size(), huts);
        // Frames that were held back are not made up for: however many went by, one step resumes
        // the routine at most once.
        const int passesThen = *passes;
        Step();
        EXPECT_LE(*passes, passesThen + 1) << "the passes held back are one";
    }
    EXPECT_GT(frames, huts / IsometricGrid::EntriesPerFrame);
    EXPECT_GT(*passes, passesBefore);
    EXPECT_FALSE(Engine::Resources::IsAnythingUnsettled());
    EXPECT_TRUE(Island().HasGridDeserialized());
    EXPECT_EQ(Island().BuildingsOnIsland().size(), huts);
    EXPECT_EQ(Entries().size(), huts);

    // An island unloaded before it was whole lets the screen and the clock go.
    Load(large);
    // Were it already whole, the unload would show nothing about an island left half built.
    ASSERT_TRUE(Grid().IsLoading());
    Unload();
    EXPECT_FALSE(Engine::Resources::IsAnythingUnsettled());
    const int passesAfterUnload = *passes;
    Step();
    EXPECT_EQ(*passes, passesAfterUnload + 1);
    EXPECT_EQ(Entries().size(), huts);

    // Without the screen, all at once.
    cover.reset();
    Load(large);
    EXPECT_FALSE(Grid().IsLoading());
    EXPECT_EQ(Island().BuildingsOnIsland().size(), huts);
}

TEST_F(Grids, LeaveUnregisteredTilesOutOfTheRecord) {
    // The sign is not put into the template registry, and its name stays out of the record. The
    // assertion that it was built matters: a refused sign would be absent as well.
    const Engine::Template sign("Sign", [](Engine::Object& object) { object.Add<GridTile>(GridTile::Settings{}); });
    ASSERT_TRUE(Builder().BuildAt(sign, {2, 2}, false, true));
    Build(hut, 3, 3);
    EXPECT_THAT(Entries(), ElementsAre(Pair("3,3", "Hut")));
}

TEST_F(Grids, HaveARegistryThatReusesReturnedCopies) {
    ObjectTemplateManager& templates = *Island().TemplateManager();
    Engine::Object* copy = templates.GetOrCreate("TREE");
    // Returning switches the copy off and keeps it. The next request, in whatever case, switches
    // the same object on again; with the store then empty, the one after has to make another.
    templates.ReturnToStore(*copy);
    EXPECT_FALSE(copy->IsActive());
    EXPECT_EQ(templates.GetOrCreate("tree"), copy);
    EXPECT_TRUE(copy->IsActive());
    EXPECT_NE(templates.GetOrCreate("tree"), copy);

    log.Take();
    // The first registration wins, whatever the case of the second name. An unknown name gives
    // null and a message.
    templates.Register(Engine::Template("hut", {}));
    EXPECT_EQ(templates.GetTemplateWithName("Hut"), hut);
    EXPECT_EQ(templates.GetOrCreate("Castle"), nullptr);
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("more than once"), HasSubstr("NOT registered")));
}

// Seeds one value in a new game, which tells a fresh state, 3, from one that was kept.
class SeededState final : public IslandState {
public:
    SeededState() : IslandState("IsleState") {}

private:
    void OnNewGameState() override { SetValue("Jobs", 3); }
};

TEST_F(Grids, HaveAStateThatIsSeededOnceAndAnnouncesOnlyChanges) {
    std::vector<std::string> changes;
    Engine::Object& object = Engine::Object::Create("State");
    // The object is inactive while the component is added, so the listener is in place before
    // activation seeds the state. The seeding would be heard, and the list below shows that it is
    // not announced.
    object.SetActive(false);
    auto& state = object.Add<SeededState>();
    state.ValueChanged += [&](std::string_view key, const Save::Value& from, const Save::Value& to) {
        changes.push_back(fmt::format("{} {}>{}", key, from.ToString(), to.ToString()));
    };
    object.SetActive(true);
    state.SetValue("Jobs", 3);
    state.SetValue("Absent", nullptr);
    state.SetValue("Jobs", 4);
    EXPECT_THAT(changes, ElementsAre("Jobs 3>4"));
    EXPECT_TRUE(state.GetValue("Jobs", true)) << "another kind gives the default";
    // A second state of the same name picks up the kept 4; seeding again would give 3.
    EXPECT_EQ(object.Add<SeededState>().GetValue("Jobs", 0), 4);
}

} // namespace
} // namespace TALMOEngine
