/*
 * Tallies an island's roads, decorations and fully upgraded buildings tile by tile and writes the
 * totals into its save record, from which single counts are read back.
 */
#include "game/economy/stats/KVBIslandStats.h"

#include "game/city/buildings/KVBDecoration.h"
#include "game/world/IsometricIsland.h"

int KVBIslandStats::Count(std::string_view key) const {
    const Save::Value* count = _record->Find(key);
    // A missing key and a value that cannot be read as an int both count as 0.
    return count ? count->Try<int>().value_or(0) : 0;
}

void KVBIslandStats::PopuplateStats(const TALMOEngine::IsometricIsland& island) const {
    int roads = 0;
    int decorations = 0;
    int maxLevelBuildings = 0;
    for (const Handle<TALMOEngine::GridTile>& tile : island.Grid().Tiles()) {
        const auto* building = tile->Owner().Get<KVBBuilding>();
        roads += tile->IsRoad();
        // A tile without a building adds 0, since the cast of a null pointer is null.
        decorations += dynamic_cast<const KVBDecoration*>(building) != nullptr;
        maxLevelBuildings += building && building->IsFullyUpgraded();
    }
    _record->Set(RoadsKey, roads);
    _record->Set(DecorationsKey, decorations);
    _record->Set(MaxLevelBuildingsKey, maxLevelBuildings);
}
