/*
 * Builds an island's definition from its map and its settings file, and rejects content that would
 * break the rules of the game. The map comes first, since the bounds and blocks are worked out
 * from it; the starting land then marks some of those blocks, and the check that all blocks can be
 * reached starts from the marked ones. Sites and landmarks are checked against the finished map
 * and bounds. Any breach ends the load with a `ContentError` that names a file and line.
 */
#include "game/content/IslandDefinition.h"

#include <algorithm>
#include <fmt/format.h>
#include <optional>

namespace Content {

using KVBEnums::SurfaceType;

namespace {

/// Wide enough for the shallows to fade and for the HUD not to cover the outermost cells, and no wider: beyond it there
/// is only open sea.
constexpr Vector2 SeaMargin{480, 340};
// Of a block's 64 cells, 9 or fewer to build on make it a sliver; 10 do not.
constexpr int SliverCells = 10;
/// Scenery is sparse at sea, whatever it is on land.
constexpr float SceneryPerWaterCell = 0.014f;
constexpr int RoutePointsPerCurve = 12;
// In the order of the values of `Precipitation`, so that a name's position is its value.
constexpr std::array<std::string_view, 4> PrecipitationNames{"None", "Rain", "Snow", "Ash"};

// The limit is exclusive: with 64 cells along u, the greatest u accepted is 63.
Cell ReadCell(const TomlValue& value, Cell limit) {
    return {value.Items(2)[0].Int(0, limit.u - 1), value.Items(2)[1].Int(0, limit.v - 1)};
}

// Capital-letter ground counts here as well, so a volcano that cannot be built on still lies
// within the bounds.
Rect BoundsOf(const CellMap& map) {
    std::optional<Rect> used;
    for (int v = 0; v < map.Size().v; ++v) {
        for (int u = 0; u < map.Size().u; ++u) {
            if (map.GroundAt({u, v}) == SurfaceType::None)
                continue;
            // The half steps give the middle of the diamond: cell (0, 0) is centred on (0, -25)
            // and reaches from (-50, -50) to (50, 0).
            const Rect cell = Rect::FromCenter(PositionOf(u + 0.5f, v + 0.5f), CellSize);
            // The first cell starts the union by itself, so that the origin is not drawn in when
            // no ground lies there.
            used = used ? used->Union(cell) : cell;
        }
    }
    const Rect land = used.value_or(Rect{});
    return Rect::FromMinMax(land.Min() - SeaMargin, land.Max() + SeaMargin);
}

// Counts only cells that can be built on, so a block of nothing but open sea or wild ground gets
// no entry.
std::vector<BlockDefinition> BlocksOf(const CellMap& map, float sceneryPerCell) {
    std::vector<BlockDefinition> blocks;
    for (int v = 0; v < map.Size().v / BlockSize; ++v) {
        for (int u = 0; u < map.Size().u / BlockSize; ++u) {
            int land = 0;
            int water = 0;
            // One counter walks the block row by row: i = 10 is 2 cells along u and 1 along v.
            for (int i = 0; i < BlockSize * BlockSize; ++i) {
                const SurfaceType surface =
                    map.SurfaceAt({u * BlockSize + i % BlockSize, v * BlockSize + i / BlockSize});
                land += IsLandOrBeach(surface);
                water += surface == SurfaceType::Water;
            }
            if (land + water > 0)
                blocks.push_back(
                    {.index = {u, v},
                     .automaticUnlock = land + water < SliverCells,
                     .sceneryItems = Math::RoundToInt(land * sceneryPerCell + water * SceneryPerWaterCell)});
        }
    }
    return blocks;
}

// Spreads out from the starting blocks to neighbours that share a side; touching at a corner is
// not enough. It needs `initiallyUnlocked` to be set already.
void RequireConnected(const std::vector<BlockDefinition>& blocks, const std::string& mapFile) {
    std::vector<Cell> reached;
    std::vector<Cell> rest;
    for (const BlockDefinition& block : blocks)
        (block.initiallyUnlocked ? reached : rest).push_back(block.index);
    // `reached` is also the queue and grows during the loop, hence the index in place of an
    // iterator and the copy of `from`, which a reallocation would otherwise leave dangling.
    for (std::size_t i = 0; i < reached.size(); ++i) {
        const Cell from = reached[i];
        // A block leaves `rest` as it enters `reached`, so none is queued twice and the loop ends.
        for (const Cell next :
             {Cell{from.u + 1, from.v}, {from.u - 1, from.v}, {from.u, from.v + 1}, {from.u, from.v - 1}})
            if (std::erase(rest, next) > 0)
                reached.push_back(next);
    }
    if (!rest.empty())
        throw ContentError(
            mapFile, rest[0].v * BlockSize + 1,
            fmt::format("block [{}, {}] cannot be reached from the starting land", rest[0].u, rest[0].v));
}

// Marks the listed blocks as owned from the start and collects the middles of those that have land
// there. The blocks must have been made before.
void ReadStartingLand(const TomlValue& list, IslandDefinition& island) {
    for (const TomlValue& item : list.Items()) {
        const Cell index = ReadCell(item, {island.map.Size().u / BlockSize, island.map.Size().v / BlockSize});
        const auto block = std::ranges::find(island.blocks, index, &BlockDefinition::index);
        if (block == island.blocks.end())
            item.Fail(fmt::format("block [{}, {}] has nothing to build on", index.u, index.v));
        block->initiallyUnlocked = true;
        // A sliver that is starting land is already open, so it must not also wait for a
        // neighbour.
        block->automaticUnlock = false;
        // Block [1, 2] has its middle at cell (12, 20). Beach or water there gives no chest cell.
        const Cell middle{index.u * BlockSize + BlockSize / 2, index.v * BlockSize + BlockSize / 2};
        if (IsLand(island.map.SurfaceAt(middle)))
            island.fallbackChestCells.push_back(middle);
    }
    if (island.fallbackChestCells.empty())
        list.Fail("one starting block at least must have land in its middle");
}

/// A smooth curve through the waypoints `[u, v]` or `[u, v, height]`.
std::vector<Vector3> ReadRoute(const TomlValue& list) {
    std::vector<Vector3> stops;
    for (const TomlValue& stop : list.Items()) {
        // A stop of three numbers is taken as it is; any other length goes through `Items(2)`,
        // which fails unless there are two.
        const auto& numbers = stop.Items().size() == 3 ? stop.Items() : stop.Items(2);
        stops.emplace_back(PositionOf(numbers[0].Float(), numbers[1].Float()),
                           numbers.size() == 3 ? -numbers[2].Float() : 0);
    }
    if (stops.size() < 2)
        list.Fail("a route needs two points or more");

    // Handles scale with their own leg, so that a short leg beside a long one does not overshoot.
    const auto heading = [&](std::size_t i) {
        // The direction at a stop lies midway between those of the legs before and after it. Both
        // are normalized first, so that the longer leg does not outweigh the shorter. At the first
        // and last stop a zero vector takes the place of the missing leg.
        const Vector3 in = i > 0 ? stops[i] - stops[i - 1] : Vector3();
        const Vector3 out = i + 1 < stops.size() ? stops[i + 1] - stops[i] : Vector3();
        return (in.Normalized() + out.Normalized()).Normalized();
    };
    // The first anchor, then two handles and an anchor for each leg: three stops make 7 points.
    std::vector<Vector3> points{stops.front()};
    for (std::size_t i = 1; i < stops.size(); ++i) {
        // On a leg of 300 units each handle lies 100 from its own stop.
        const float reach = Distance(stops[i - 1], stops[i]) / 3;
        points.insert(points.end(), {stops[i - 1] + heading(i - 1) * reach, stops[i] - heading(i) * reach, stops[i]});
    }
    return points;
}

// Needs the island's map for the range of the cell and its bounds for the end of the route, so
// both must be set before.
SiteDefinition ReadSite(const TomlValue& table, const IslandDefinition& island) {
    table.AllowOnly({"building", "cell", "vehicle", "route"});
    SiteDefinition site{.building = table["building"].String(),
                        .cell = ReadCell(table["cell"], island.map.Size()),
                        .vehicle = table["vehicle"].String(),
                        .route = ReadRoute(table["route"])};
    // Counted by waypoints, not by the legs between them: three stops give 36.
    site.routePointCount = static_cast<int>(table["route"].Items().size()) * RoutePointsPerCurve;
    // The last control point is the last waypoint itself; its height plays no part.
    if (island.bounds.Contains(site.route.back().XY()))
        table["route"].Fail("the route must end out of sight, beyond the island's bounds");
    return site;
}

// The cell is the corner of greatest u and v, and the size counts back from it: size [2, 3] at
// [10, 10] covers u from 9 to 10 and v from 8 to 10. Cells beyond the map's edge read as `None`
// and so pass.
LandmarkDefinition ReadLandmark(const TomlValue& table, const CellMap& map) {
    table.AllowOnly({"sprite", "cell", "size", "smoke"});
    const LandmarkDefinition landmark{.sprite = table["sprite"].String(),
                                      .cell = ReadCell(table["cell"], map.Size()),
                                      .size = ReadCell(table["size"], map.Size()),
                                      .smoke = table.Find("smoke") ? table["smoke"].Pair() : Vector2()};
    for (int v = 0; v < landmark.size.v; ++v)
        for (int u = 0; u < landmark.size.u; ++u)
            if (map.SurfaceAt({landmark.cell.u - u, landmark.cell.v - v}) != SurfaceType::None)
                table.Fail("a landmark must not cover cells that can be built on");
    return landmark;
}

// The pairs for speed and scale give the minimum first, then the maximum.
CloudsDefinition ReadClouds(const TomlValue& table) {
    table.AllowOnly({"count", "direction", "speed", "scale", "tint"});
    return {.sprites = {"sky/cloud_0", "sky/cloud_1", "sky/cloud_2"},
            .count = table["count"].Int(0, 50),
            .direction = table["direction"].Pair(),
            .minSpeed = table["speed"].Pair().x,
            .maxSpeed = table["speed"].Pair().y,
            .minScale = table["scale"].Pair().x,
            .maxScale = table["scale"].Pair().y,
            .tint = table["tint"].Colour()};
}

} // namespace

// The pointer leads into `sites`, so it holds only while the definition lives and that list is
// unchanged.
const SiteDefinition* IslandDefinition::FindSite(std::string_view building) const {
    const auto found = std::ranges::find(sites, building, &SiteDefinition::building);
    return found == sites.end() ? nullptr : &*found;
}

// Needs one of the ten islands: `None` is -1, for which `NameOf` throws.
IslandDefinition LoadIsland(const ReadFile& read, Island which) {
    const std::string mapFile = fmt::format("islands/{}.map", NameOf(which));
    IslandDefinition island{.island = which, .map = CellMap::Parse(read(mapFile), mapFile)};
    // `BlocksOf` divides the size by 8 and drops the remainder, so cells of a partial block would
    // belong to no block.
    if (island.map.Size().u % BlockSize != 0 || island.map.Size().v % BlockSize != 0)
        throw ContentError(mapFile, 1, fmt::format("the map must be made of whole blocks of {0} by {0}", BlockSize));

    // The table `look` is the baker's.
    const TomlValue file = TomlValue::Load(read, fmt::format("islands/{}.toml", NameOf(which)));
    file.AllowOnly({"startingBlocks", "baseHappiness", "sceneryPerCell", "precipitation", "mist", "mapPosition",
                    "clouds", "look", "site", "landmark"});
    // The order matters from here: blocks before starting land, starting land before the
    // reachability check, and bounds before sites.
    island.bounds = BoundsOf(island.map);
    island.blocks = BlocksOf(island.map, file["sceneryPerCell"].Float());
    ReadStartingLand(file["startingBlocks"], island);
    RequireConnected(island.blocks, mapFile);
    for (const TomlValue& site : file.ItemsOf("site"))
        island.sites.push_back(ReadSite(site, island));
    for (const TomlValue& landmark : file.ItemsOf("landmark"))
        island.landmarks.push_back(ReadLandmark(landmark, island.map));
    island.baseHappiness = file["baseHappiness"].Int();
    island.clouds = ReadClouds(file["clouds"]);
    if (const TomlValue* precipitation = file.Find("precipitation"))
        island.precipitation = precipitation->OneOf<Precipitation>(PrecipitationNames);
    if (const TomlValue* mist = file.Find("mist"))
        island.mist = mist->OneOf<KVBEnums::SurfaceType>(KVBEnums::SurfaceTypeNames);
    island.mapPosition = file["mapPosition"].Pair();
    return island;
}

} // namespace Content
