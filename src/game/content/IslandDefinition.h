#pragma once

#include "base/geometry/Rect.h"
#include "game/content/CellMap.h"
#include "game/content/Island.h"
#include "game/content/TomlValue.h"

namespace Content {

/// Cells along each side of an expansion block.
inline constexpr int BlockSize = 8;

struct BlockDefinition {
    /// In blocks.
    Cell index;
    bool initiallyUnlocked = false;
    /// A sliver too small to be worth a price comes free with its neighbour.
    bool automaticUnlock = false;
    int sceneryItems = 0;
};

/// Where a building stands from the start, and the way of its boat or helicopter.
struct SiteDefinition {
    /// Its template's name.
    std::string building;
    /// The anchor: the footprint's cell of greatest u and v.
    Cell cell;
    /// The name of a `PathVehicleDefinition`.
    std::string vehicle;
    /// The control points of a Bezier spline (anchor, handle, handle, anchor, ...) in world coordinates, from the
    /// building out of the island's bounds; z is minus the flying height.
    std::vector<Vector3> route;
    /// How many points of the route the vehicle should sample.
    int routePointCount = 0;
};

/// Something to look at on ground that cannot be built on. It is drawn among the tiles, in the order of its cell.
struct LandmarkDefinition {
    std::string sprite;
    /// As for a tile: the sprite's pivot stands on the bottom corner of this cell.
    Cell cell;
    Cell size;
    /// Where smoke rises, from the pivot; zero for none.
    Vector2 smoke;
};

/// The settings of the clouds that drift over an island.
struct CloudsDefinition {
    std::vector<std::string> sprites;
    int count = 0;
    Vector2 direction;
    /// World units a second.
    float minSpeed = 0;
    float maxSpeed = 0;
    float minScale = 1;
    float maxScale = 1;
    Color tint;
};

enum class Precipitation { None, Rain, Snow, Ash };

/// All that the scene of one island is made from. The island's root and its grid stand at the world's origin.
struct IslandDefinition {
    Island island = Island::None;
    CellMap map;
    /// What the camera may see: every cell that has a surface, and a margin of sea.
    Rect bounds;
    /// Every block that holds a surface; all can be reached from the starting ones.
    std::vector<BlockDefinition> blocks;
    std::vector<SiteDefinition> sites;
    std::vector<LandmarkDefinition> landmarks;
    /// Cells of the starting land, for a chest that finds no free cell.
    std::vector<Cell> fallbackChestCells;
    /// The happiness that the island has with nothing built.
    int baseHappiness = 0;
    CloudsDefinition clouds;
    Precipitation precipitation = Precipitation::None;
    /// The surface over which mist gathers, if any.
    KVBEnums::SurfaceType mist = KVBEnums::SurfaceType::None;
    /// The middle of the island's picture on the world map, from the map's centre. All fit into 1200 x 660.
    Vector2 mapPosition;

    /// Null when the building does not stand on this island.
    const SiteDefinition* FindSite(std::string_view building) const;
};

/// Reads `islands/<Name>.toml` and `islands/<Name>.map`; throws `ContentError`.
IslandDefinition LoadIsland(const ReadFile& read, Island island);

} // namespace Content
