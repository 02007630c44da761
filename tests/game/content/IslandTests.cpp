/*
 * Loads the game's own content through the engine's resources and checks that its parts agree:
 * surfaces, sites, boat routes, sprites, roads and terrain. The fixture supplies a reader and the
 * world pieces, and LoadIslands gives the tests that compare islands a freshly loaded set. The
 * tests after the fixture's need no resources: they parse a tiny map or build a three-block island
 * in memory, then check the blocks derived from it and the start of each error message.
 */
#include "base/text/Text.h"
#include "engine/resources/Resources.h"
#include "game/content/BuildingCatalogue.h"
#include "game/content/IslandDefinition.h"
#include "game/content/TerrainLayout.h"
#include "game/content/WorldPieces.h"
#include "support/EngineTest.h"

namespace Content {
namespace {

using KVBEnums::SurfaceType;
using testing::ElementsAre;
using testing::StartsWith;
using testing::ThrowsMessage;
using enum SurfaceType;

class IslandContent : public Support::EngineTest {
protected:
    static void ExpectSprite(const std::string& name) { EXPECT_TRUE(Engine::Resources::HasSprite(name)) << name; }

    static void ExpectSprites(const VehicleSprites& sprites) {
        for (const auto& frames : sprites.frames)
            std::ranges::for_each(frames, ExpectSprite);
    }

    static std::vector<Cell> CellsOf(const CellMap& map) {
        std::vector<Cell> cells;
        // Runs along u first, then v: on a map 24 cells wide, i = 25 gives the cell (1, 1).
        for (int i = 0; i < map.Size().u * map.Size().v; ++i)
            cells.push_back({i % map.Size().u, i / map.Size().u});
        return cells;
    }

    // Whole-number division drops the remainder, so with blocks of eight cells the cell (9, 7)
    // lies in block (1, 0).
    static Cell BlockOf(Cell cell) { return {cell.u / BlockSize, cell.v / BlockSize}; }

    std::vector<IslandDefinition> LoadIslands() const {
        std::vector<IslandDefinition> islands;
        islands.reserve(static_cast<std::size_t>(Island::Count));
        // Relies on the islands being numbered from 0 without gaps up to Count, so that an
        // island's place in the result is also its number.
        for (int index = 0; index < static_cast<int>(Island::Count); ++index)
            islands.push_back(LoadIsland(read, static_cast<Island>(index)));
        return islands;
    }

    // Must stay declared before `pieces`: members are initialised in the order of their
    // declaration, and `pieces` is loaded through this reader.
    const ReadFile read = [](const std::string& path) { return Engine::Resources::LoadText(path).value(); };
    const WorldPieces pieces = LoadWorldPieces(read);
};

TEST_F(IslandContent, EachIslandHasTheSurfacesThatTheShopPromisesAndSceneryForThem) {
    // One entry for each island, in the order of the enumeration, because the island's number is
    // the index below. A new island needs its entry at the same place.
    const std::vector<std::set<SurfaceType>> promised{{Grass, Beach, Water},
                                                      {Grass, Beach, Water},
                                                      {Desert},
                                                      {Grass, Water, Jungle},
                                                      {Grass, Rock},
                                                      {Grass, Water},
                                                      {Grass, Water, Soil},
                                                      {Grass, Water, Canyon},
                                                      {Grass, Snow},
                                                      {Grass, Water, Desert, Soil, Snow}};
    for (const IslandDefinition& island : LoadIslands()) {
        SCOPED_TRACE(NameOf(island.island));
        std::set<SurfaceType> surfaces, dressed;
        for (const Cell cell : CellsOf(island.map))
            surfaces.insert(island.map.SurfaceAt(cell));
        // Cells without a surface would otherwise add a member that no entry above lists.
        surfaces.erase(None);
        // Scenery that names no island serves them all, so it counts for each one.
        for (const SceneryDefinition& item : pieces.scenery)
            if (item.island == Island::None || item.island == island.island)
                dressed.insert(item.surface);
        EXPECT_EQ(surfaces, promised[static_cast<int>(island.island)]);
        // Only a superset is asked for, as scenery that serves all islands may be meant for
        // surfaces that this one lacks, while a surface without scenery fails.
        EXPECT_THAT(dressed, testing::IsSupersetOf(surfaces));
    }
}

TEST_F(IslandContent, EveryBlockIsVisibleEnoughToBeBought) {
    for (const IslandDefinition& island : LoadIslands()) {
        for (const BlockDefinition& block : island.blocks) {
            // Counts the cells of the block whose position falls inside the island's bounds; each
            // true adds one.
            int visible = 0;
            for (int u = 0; u < BlockSize; ++u) {
                for (int v = 0; v < BlockSize; ++v)
                    visible += island.bounds.Contains(
                        PositionOf(block.index.u * BlockSize + u, block.index.v * BlockSize + v));
            }
            // At least half must be visible: 32 of the 64 cells in a block of eight by eight.
            // Doubling the count avoids a division that would round.
            EXPECT_GE(visible * 2, BlockSize * BlockSize)
                << NameOf(island.island) << ' ' << block.index.u << ',' << block.index.v;
        }
    }
}

TEST_F(IslandContent, TheHomeIslandHoldsSixHundredBuildingsWithTheirRoads) {
    // Lots of two by two in rows of two, between streets.
    const CellMap map = LoadIsland(read, Island::GoneGreenlands).map;
    int lots = 0, streets = 0;
    for (const auto [u, v] : CellsOf(map)) {
        const auto isGrass = [&](int u, int v) { return map.SurfaceAt({u, v}) == Grass; };
        // The pattern repeats every 7 cells along u and every 5 along v, with streets on the zero
        // lines. Between them remain 6 by 4 cells, which hold six lots. Each lot is counted once,
        // at its highest cell: u % 7 is 2, 4 or 6 and v % 5 is 2 or 4, so the cells at u - 1 and v
        // - 1 never reach back into a street.
        if (u % 7 == 0 || v % 5 == 0)
            streets += IsLandOrBeach(map.SurfaceAt({u, v}));
        else if (u % 7 % 2 == 0 && v % 5 % 2 == 0)
            lots += isGrass(u, v) && isGrass(u - 1, v) && isGrass(u, v - 1) && isGrass(u - 1, v - 1);
    }
    EXPECT_GE(lots, 600);
    EXPECT_GE(streets, 1500);
}

TEST_F(IslandContent, EveryFixedBuildingHasASiteThatARoadAndItsVehicleCanReach) {
    const BuildingCatalogue catalogue = BuildingCatalogue::Load(read);
    std::size_t sites = 0;
    for (const IslandDefinition& island : LoadIslands()) {
        for (const SiteDefinition& site : island.sites) {
            SCOPED_TRACE(site.building);
            ++sites;
            const BuildingDefinition* building = catalogue.Find(site.building);
            const PathVehicleDefinition* vehicle = pieces.FindPathVehicle(site.vehicle);
            // Stops the test here, as the lines below dereference both pointers.
            ASSERT_TRUE(building && vehicle);
            EXPECT_EQ(building->name, site.building);
            EXPECT_EQ(building->island, island.island);
            // Compares two truths, so it fails both for a port whose vehicle has a docked time of
            // zero or more and for another building whose vehicle has a negative one.
            EXPECT_EQ(vehicle->dockedTime < 0, building->kind == BuildingKind::Port) << "only a port launches its boat";

            // One purchase gives the building and the cell behind it.
            const Cell behind{site.cell.u - building->gridSizeU + 1, site.cell.v - building->gridSizeV};
            // The building stretches from its site towards lower u and v. One of 2 by 3 at (5, 6)
            // has (4, 3) behind it, and both cells lie in block (0, 0). As these are opposite
            // corners, the cells between them share the block too.
            EXPECT_EQ(BlockOf(behind), BlockOf(site.cell));
            EXPECT_TRUE(IsLandOrBeach(island.map.SurfaceAt(behind)));

            // Walks each leg between neighbouring route points in steps of a twentieth. A vehicle
            // with blades is left out, since it may cross land. A route of fewer than two points
            // has no leg to test.
            for (std::size_t i = 1; i < site.route.size() && vehicle->blades.empty(); ++i) {
                for (float t = 0; t < 1; t += 0.05f) {
                    const Vector2 p = Math::Lerp(site.route[i - 1], site.route[i], t).XY();
                    // Turns a position back into a cell: one step along u adds 50 to x and takes
                    // 25 from y, one along v takes 25 from y and 50 from x. So (100, -50) gives 1
                    // + 1 = 2 and -1 + 1 = 0, the cell (2, 0). Rounding down rather than towards
                    // zero keeps positions just outside the map from landing in cell 0.
                    const Cell under{Math::FloorToInt(p.x / 100 - p.y / 50), Math::FloorToInt(-p.x / 100 - p.y / 50)};
                    ASSERT_FALSE(IsLandOrBeach(island.map.GroundAt(under))) << "the boat runs aground";
                }
            }
        }
    }
    // The loop looks from sites to buildings; this total looks the other way, so an activatable
    // building added without a site is noticed.
    EXPECT_EQ(sites, std::ranges::count_if(catalogue.All(), &BuildingDefinition::activatable));
}

TEST_F(IslandContent, EverySpriteExistsAndEveryTemplateNameIsItsOwn) {
    const BuildingCatalogue catalogue = BuildingCatalogue::Load(read);
    std::set<std::string> names;
    // One set serves buildings, scenery and roads together, and names that differ only in case
    // clash, because they are lowered before they go in.
    const auto expectNew = [&](const std::string& name) {
        EXPECT_TRUE(names.insert(Text::ToLowerAscii(name)).second) << name;
    };
    for (const BuildingDefinition& building : catalogue.All()) {
        expectNew(building.name);
        // The scaffold depends on the size alone, so a building of a new size needs a sprite such
        // as scaffolds/2x3.
        ExpectSprite(fmt::format("scaffolds/{}x{}", building.gridSizeU, building.gridSizeV));
    }
    for (const SceneryDefinition& item : pieces.scenery) {
        expectNew(item.name);
        ExpectSprite(item.sprite);
    }
    for (const RoadDefinition& road : pieces.roads) {
        expectNew(road.name);
        std::ranges::for_each(road.sprites, ExpectSprite);
        // A road may have no foreground at all, but once the first entry is filled, the others
        // must exist as well.
        if (!road.foreground[0].empty())
            std::ranges::for_each(road.foreground, ExpectSprite);
    }
    for (const VehicleDefinition& vehicle : pieces.vehicles)
        ExpectSprites(vehicle.sprites);
    for (const PathVehicleDefinition& vehicle : pieces.pathVehicles) {
        ExpectSprites(vehicle.sprites);
        std::ranges::for_each(vehicle.blades, ExpectSprite);
    }
    for (const IslandDefinition& island : LoadIslands()) {
        ExpectSprite(fmt::format("map/{}", NameOf(island.island)));
        std::ranges::for_each(island.clouds.sprites, ExpectSprite);
        std::ranges::for_each(island.landmarks, ExpectSprite, &LandmarkDefinition::sprite);
    }
}

TEST_F(IslandContent, EachKindOfRoadHasTrafficAndCrossesTheOthers) {
    // The kinds 1, 2 and 4 are single bits, so 3, 5 and 6 are the crossings of two kinds. Each
    // mask names one of the two: 2 out of 3, 1 out of 5 and 2 out of 6.
    for (const auto& [type, mask] : {std::pair{3, 2}, {5, 1}, {6, 2}})
        EXPECT_EQ(pieces.FindRoad(type)->interactionMask, mask);
    for (const int kind : {1, 2, 4}) {
        EXPECT_TRUE(std::ranges::any_of(pieces.vehicles,
                                        [&](auto& vehicle) { return vehicle.roadType == kind && !vehicle.isTaxi; }));
        // One bridge for each of the other two kinds. The crossing is found by joining the bits:
        // kind 1 over 4 must carry the name of road 5.
        ASSERT_EQ(pieces.FindRoad(kind)->bridges.size(), 2);
        for (const auto& [over, road] : pieces.FindRoad(kind)->bridges)
            EXPECT_EQ(pieces.FindRoad(kind | over)->name, road);
    }
}

TEST_F(IslandContent, TheTerrainLeavesNoHoleWithinTheBounds) {
    for (const IslandDefinition& island : LoadIslands()) {
        // Collects the rectangles that the terrain's sprites fill, in the same coordinates as the
        // bounds.
        std::vector<Rect> covered;
        for (const TerrainPiece& piece : LoadTerrain(read, island.island)) {
            const Rect sprite = Engine::Resources::GetSprite(piece.sprite).Bounds();
            const Rect first =
                Rect::FromMinMax(sprite.Min() * piece.scale, sprite.Max() * piece.scale).Moved(piece.position);
            // Tiles run right and down from the first, so the union of the first and the last
            // covers the whole grid. With 3 by 2 tiles of 100 by 50 the last is moved by (200,
            // -50), which gives 300 by 100.
            if (piece.tiler == Tiler::None || piece.tiler == Tiler::Sprite)
                covered.push_back(first.Union(first.Moved(first.Size() * Vector2(piece.tilesX - 1, 1 - piece.tilesY))));
            // Each character other than a dot places one more copy, a step to the right for each
            // column and a step down for each row. The row is multiplied by a float because
            // negating an unsigned number would wrap around.
            const auto mask = Text::Lines(piece.mask);
            for (std::size_t row = 0; row < mask.size(); ++row)
                for (std::size_t column = 0; column < mask[row].size(); ++column)
                    if (mask[row][column] != '.')
                        covered.push_back(first.Moved(piece.step * Vector2(column, -1.0f * row)));
        }
        for (float y = island.bounds.y + 0.5f; y < island.bounds.YMax(); y += 64) {
            std::vector<Rect> row;
            // The upper edge is left out, so of two pieces stacked edge to edge just one belongs
            // to a line.
            std::ranges::copy_if(covered, std::back_inserter(row), [&](Rect r) { return r.y <= y && y < r.YMax(); });
            std::ranges::sort(row, {}, &Rect::x);
            // Sweeps from the left edge over the pieces sorted by x. A piece that starts beyond
            // what is reached leaves a hole, and as the later ones start no further left,
            // `reached` stays at the hole and the check below fails. The 0.01 allows for rounding
            // where pieces meet.
            float reached = island.bounds.x;
            for (const Rect rect : row)
                if (rect.x <= reached + 0.01f)
                    reached = std::max(reached, rect.XMax());
            ASSERT_GE(reached, island.bounds.XMax()) << NameOf(island.island) << " at y " << y;
        }
    }
}

TEST(CellMap, GivesTheGridOnlyWhatCanBeBuiltOn) {
    const CellMap map = CellMap::Parse("gb~\r\nW.w\r\n", "map");
    // Windows line ends are accepted, and the last one adds no third row. The 'W' reads 0 in the
    // grid, like the empty '.', yet GroundAt still knows it as snow.
    EXPECT_EQ(map.ElementTypes(), "1\t2\t3\n0\t0\t9");
    EXPECT_EQ(map.GroundAt({0, 1}), Snow);
}

/// Three blocks in a row: all land, a sliver, and whatever `last` is.
IslandDefinition LoadSmallIsland(std::string_view start, std::string_view more = "",
                                 std::string_view middle = "g.......", std::string_view last = "~~~~~~~~") {
    // Repeats one row for the height of a block, so the map is one block high and, with the
    // default texts, three blocks wide.
    std::string map;
    for (int v = 0; v < BlockSize; ++v)
        map += fmt::format("gggggggg{}{}\n", middle, last);
    const std::string toml = fmt::format(
        "startingBlocks = {}\nbaseHappiness = 0\nsceneryPerCell = 0.25\nmapPosition = [0, 0]\n"
        "clouds = {{ count = 1, direction = [1, 0], speed = [1, 2], scale = [1, 1], tint = '#ffffff' }}\n{}",
        start, more);
    // Stands in for the file system: a path that ends in .map gets the map, any other the
    // settings.
    return LoadIsland([&](const std::string& path) { return path.ends_with(".map") ? map : toml; },
                      Island::DesertShore);
}

TEST(LoadIsland, DerivesBlocksFromTheMapAndGivesSliversAway) {
    const auto blocks = LoadSmallIsland("[[0, 0]]").blocks;
    // Takes a pointer to a member and lists that member for each block in order, with true and
    // false as 1 and 0.
    const auto column = [&](auto field) {
        std::vector<int> values;
        std::ranges::transform(blocks, std::back_inserter(values), field);
        return values;
    };
    EXPECT_THAT(column(&BlockDefinition::initiallyUnlocked), ElementsAre(true, false, false));
    EXPECT_THAT(column(&BlockDefinition::automaticUnlock), ElementsAre(false, true, false));
    // At 0.25 items per cell the full block gets 64 / 4 = 16 and the sliver, one cell in each of
    // eight rows, 8 / 4 = 2. The block without land still gets 1.
    EXPECT_THAT(column(&BlockDefinition::sceneryItems), ElementsAre(16, 2, 1));
}

TEST(LoadIsland, NamesTheFileLineAndReasonOfAMistake) {
    // Each entry gives the start of the message after the island's file name. Where only the line
    // is given, the rest is left open, as for the stray '= 1'.
    const std::vector<std::pair<std::function<void()>, std::string>> mistakes{
        {[] { LoadSmallIsland("[[3, 0]]"); }, "toml:1: 'startingBlocks' must be from 0 to 2"},
        {[] { LoadSmallIsland("[[2, 0]]"); }, "toml:1: one starting block at least must have land"},
        {[] { LoadSmallIsland("[[0, 0]]", "\nclowds = 1"); }, "toml:7: unknown key 'clowds'"},
        {[] { LoadSmallIsland("[[0, 0]]", "precipitation = 'Frogs'"); }, "toml:6: 'Frogs' is none of"},
        {[] { LoadSmallIsland("[[0, 0]]", "= 1"); }, "toml:6: "},
        {[] { LoadSmallIsland("[[0, 0]]", "[[landmark]]\nsprite = 'a'\ncell = [9, 2]\nsize = [2, 2]"); },
         "toml:6: a landmark must not cover"},
        {[] {
             LoadSmallIsland("[[0, 0]]",
                             "[[site]]\nbuilding = 'a'\ncell = [2, 2]\nvehicle = 'b'\nroute = [[2, 2], [2, 9]]");
         },
         "toml:10: the route must end out of sight"},
        {[] { LoadSmallIsland("[[0, 0]]", "", "........"); }, "map:1: block [2, 0] cannot be reached"},
        {[] { LoadSmallIsland("[[0, 0]]", "", "g...?..."); }, "map:1: '?' stands for no surface"},
        {[] { LoadSmallIsland("[[0, 0]]", "", "g"); }, "map:1: the map must be made of whole blocks"}};
    for (const auto& [load, message] : mistakes)
        EXPECT_THAT(load, ThrowsMessage<ContentError>(StartsWith("islands/DesertShore." + message)));
}

} // namespace
} // namespace Content
