#pragma once

#include "game/content/Island.h"
#include "game/content/SurfaceType.h"
#include "game/content/TomlValue.h"

#include <array>

namespace Content {

/// A road, walkway or river, or a crossing of two of them. It covers one cell, is never mirrored and lies flat: its
/// sprites belong under everything that stands or moves.
struct RoadDefinition {
    /// The template that takes the place of a piece of kind `over` when this one is drawn across it.
    struct Bridge {
        int over = 0;
        std::string road;
    };

    std::string name;
    /// Kind bits: 1 road, 2 walkway, 4 river.
    int type = 0;
    int interactionMask = 255;
    KVBEnums::SurfaceType surface = KVBEnums::SurfaceType::None;
    /// By neighbour mask.
    std::array<std::string, 16> sprites;
    /// What passes in front of vehicles, by neighbour mask; either all are given or all are empty.
    std::array<std::string, 16> foreground;
    std::vector<Bridge> bridges;
};

/// A tree, rock or the like on land not yet bought. It covers one cell and may be mirrored.
struct SceneryDefinition {
    std::string name;
    std::string sprite;
    KVBEnums::SurfaceType surface = KVBEnums::SurfaceType::None;
    /// `None` for every island.
    Island island = Island::None;
};

/// The frames that show a vehicle heading north, east, south and west; none is ever flipped. North is towards lesser
/// v and east towards greater u. The pivot is on the ground under the vehicle's middle.
struct VehicleSprites {
    static constexpr std::array<Vector2, 4> Directions{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};

    std::array<std::vector<std::string>, 4> frames;
    float framesPerSecond = 0;
};

/// A car, walker or river boat.
struct VehicleDefinition {
    std::string name;
    /// The kind bit of what it travels on.
    int roadType = 0;
    /// Otherwise civilian.
    bool isTaxi = false;
    /// Boats turn back at bridges, which are too low for them.
    bool canMoveOnBridges = true;
    /// Cells a second.
    float minSpeed = 0;
    float maxSpeed = 0;
    /// In cells (u, v) for each direction: what keeps it to the right.
    std::array<Vector2, 4> offsets;
    VehicleSprites sprites;
};

/// A boat or helicopter that follows the route of a site.
struct PathVehicleDefinition {
    std::string name;
    /// World units a second.
    float speed = 0;
    /// Seconds; below 0 it waits for its building.
    float dockedTime = 0;
    float awayTime = 0;
    VehicleSprites sprites;
    /// The frames of a helicopter's rotor, with the same pivot as its body; none for a boat.
    std::vector<std::string> blades;
};

/// Everything but buildings that stands or moves on any island.
struct WorldPieces {
    std::vector<RoadDefinition> roads;
    std::vector<SceneryDefinition> scenery;
    std::vector<VehicleDefinition> vehicles;
    std::vector<PathVehicleDefinition> pathVehicles;

    /// Null when there is none.
    const RoadDefinition* FindRoad(int type) const;
    const PathVehicleDefinition* FindPathVehicle(std::string_view name) const;
};

/// Reads `roads.toml`, `scenery.toml` and `vehicles.toml` of the folder `world`; throws `ContentError`.
WorldPieces LoadWorldPieces(const ReadFile& read);

} // namespace Content
