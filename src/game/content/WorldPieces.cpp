/*
 * Turns the TOML files of the world folder into the plain definitions that WorldPieces holds.
 * LoadWorldPieces parses each file and hands its tables to the readers, which refuse unknown keys,
 * fill a definition and build its name and sprite paths from the table's key. A mistake in the
 * content throws ContentError out of the whole load, so a caller gets complete pieces or none. The
 * two Find methods search the loaded lists afterwards.
 */
#include "game/content/WorldPieces.h"

#include <algorithm>
#include <fmt/format.h>

namespace Content {

using KVBEnums::SurfaceType;

namespace {

/// By the number of the kind's bit.
constexpr std::array<std::string_view, 3> RoadKindNames{"Road", "Walkway", "River"};
// Must keep the order of VehicleSprites::Directions, since one index serves both: 0 is north here
// and (0, -1) there.
constexpr std::array<std::string_view, 4> DirectionNames{"north", "east", "south", "west"};

// Turns the name's position into a bit: Road gives 1, Walkway 2 and River 4, so reordering
// RoadKindNames would change the type of every road.
int ReadRoadKind(const TomlValue& value) {
    return 1 << value.OneOf<int>(RoadKindNames);
}

std::vector<RoadDefinition> ReadRoads(const TomlValue& file) {
    std::vector<RoadDefinition> roads;
    for (const TomlValue& table : file.Members()) {
        table.AllowOnly({"kinds", "alignsWith", "surface", "foreground"});
        RoadDefinition road{.name = table.Key(),
                            .surface = table["surface"].OneOf<SurfaceType>(KVBEnums::SurfaceTypeNames)};
        for (const TomlValue& kind : table["kinds"].Items())
            road.type |= ReadRoadKind(kind);
        // A crossing must say which kind it aligns with; a road of one kind keeps the default mask
        // of 255, and its alignsWith is not read.
        if (table["kinds"].Items().size() > 1)
            road.interactionMask = ReadRoadKind(table["alignsWith"]);
        for (std::size_t mask = 0; mask < road.sprites.size(); ++mask) {
            road.sprites[mask] = fmt::format("roads/{}_{}", road.name, mask);
            if (table.BoolOr("foreground", false))
                road.foreground[mask] = fmt::format("roads/{}_front_{}", road.name, mask);
        }
        roads.push_back(std::move(road));
    }
    // Runs once all roads are read, so a crossing may stand anywhere in the file. It qualifies
    // when it has all of the road's bits and more: for a road of type 1 and a crossing of type 3,
    // 3 & ~1 leaves 2, the kind that is crossed.
    for (RoadDefinition& road : roads)
        for (const RoadDefinition& crossing : roads)
            if (crossing.type != road.type && (crossing.type & road.type) == road.type)
                road.bridges.push_back({.over = crossing.type & ~road.type, .road = crossing.name});
    return roads;
}

std::vector<SceneryDefinition> ReadScenery(const TomlValue& file) {
    std::vector<SceneryDefinition> scenery;
    for (const TomlValue& table : file.Members()) {
        table.AllowOnly({"surface", "islands", "shadow", "tappable", "model"});
        const SceneryDefinition item{.name = table.Key(),
                                     .sprite = "world/" + table.Key(),
                                     .surface = table["surface"].OneOf<SurfaceType>(KVBEnums::SurfaceTypeNames)};
        // A missing list gives one template with island None; an empty list gives no template at
        // all, because the loop below then adds nothing.
        if (!table.Find("islands"))
            scenery.push_back(item);
        // A template belongs to one island or to all, so each island that shares it gets its own.
        for (const TomlValue& island : table.ItemsOf("islands")) {
            scenery.push_back(item);
            scenery.back().island = island.OneOf<Island>(IslandNames);
            // Tells the copies apart by name, while they all keep the sprite named after the
            // table.
            scenery.back().name += "-" + island.String();
        }
    }
    return scenery;
}

VehicleSprites ReadSprites(const TomlValue& table) {
    VehicleSprites sprites{.framesPerSecond = table.FloatOr("framesPerSecond", 8)};
    const int count = table.Find("frames") ? table["frames"].Int(1, 16) : 1;
    // A single frame gives paths such as world/key/north; three frames run from world/key/north/0
    // to world/key/north/2.
    for (std::size_t direction = 0; direction < DirectionNames.size(); ++direction)
        for (int frame = 0; frame < count; ++frame)
            sprites.frames[direction].push_back(fmt::format("world/{}/{}{}", table.Key(), DirectionNames[direction],
                                                            count > 1 ? fmt::format("/{}", frame) : ""));
    return sprites;
}

VehicleDefinition ReadVehicle(const TomlValue& table) {
    table.AllowOnly(
        {"on", "taxi", "speed", "lane", "directions", "shadow", "floor", "frames", "framesPerSecond", "model"});
    VehicleDefinition vehicle{.name = table.Key(),
                              .roadType = ReadRoadKind(table["on"]),
                              .isTaxi = table.BoolOr("taxi", false),
                              .canMoveOnBridges = table["on"].String() != "River",
                              .minSpeed = table["speed"].Pair().x,
                              .maxSpeed = table["speed"].Pair().y,
                              .sprites = ReadSprites(table)};
    if (vehicle.minSpeed <= 0 || vehicle.maxSpeed < vehicle.minSpeed)
        table["speed"].Fail("'speed' must be [slowest, fastest], both above 0");
    for (std::size_t direction = 0; direction < vehicle.offsets.size(); ++direction)
        vehicle.offsets[direction] = VehicleSprites::Directions[(direction + 1) % 4] * table["lane"].Float();
    return vehicle;
}

PathVehicleDefinition ReadPathVehicle(const TomlValue& table) {
    table.AllowOnly({"speed", "dockedTime", "awayTime", "rotorFrames", "size", "directions", "shadow", "floor",
                     "frames", "framesPerSecond", "model"});
    PathVehicleDefinition vehicle{.name = table.Key(),
                                  .speed = table["speed"].Float(),
                                  .dockedTime = table["dockedTime"].Float(),
                                  .awayTime = table["awayTime"].Float(),
                                  .sprites = ReadSprites(table)};
    if (vehicle.speed <= 0)
        table["speed"].Fail("'speed' must be above 0");
    // Without rotorFrames the list stays empty, as for a boat; the paths do not depend on the
    // vehicle, so helicopters share their rotor sprites.
    for (int frame = 0; frame < table.IntOr("rotorFrames", 0); ++frame)
        vehicle.blades.push_back(fmt::format("world/Rotor/{}", frame));
    return vehicle;
}

} // namespace

// Compares the whole type, so asking for 1 does not find a crossing of type 3. The pointer leads
// into the vector and holds only until that changes.
const RoadDefinition* WorldPieces::FindRoad(int type) const {
    const auto found = std::ranges::find(roads, type, &RoadDefinition::type);
    return found == roads.end() ? nullptr : &*found;
}

const PathVehicleDefinition* WorldPieces::FindPathVehicle(std::string_view name) const {
    const auto found = std::ranges::find(pathVehicles, name, &PathVehicleDefinition::name);
    return found == pathVehicles.end() ? nullptr : &*found;
}

WorldPieces LoadWorldPieces(const ReadFile& read) {
    WorldPieces pieces{.roads = ReadRoads(TomlValue::Load(read, "world/roads.toml")),
                       .scenery = ReadScenery(TomlValue::Load(read, "world/scenery.toml"))};
    const TomlValue vehicles = TomlValue::Load(read, "world/vehicles.toml");
    for (const TomlValue& table : vehicles.Members()) {
        // The key 'on' alone tells the two sorts apart. A road vehicle that lacks it goes to
        // ReadPathVehicle, where AllowOnly fails at its 'lane'.
        if (table.Find("on"))
            pieces.vehicles.push_back(ReadVehicle(table));
        else
            pieces.pathVehicles.push_back(ReadPathVehicle(table));
    }
    return pieces;
}

} // namespace Content
