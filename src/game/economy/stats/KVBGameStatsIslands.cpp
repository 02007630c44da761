// What the statistics hear from the loaded island, and keep for each.

#include "game/economy/stats/KVBGameStats.h"

#include "game/city/buildings/KVBDecoration.h"
#include "game/world/grid/IsometricGrid.h"
#include "game/world/grid/ObjectTemplateManager.h"
#include "game/world/roads/Road.h"

using TALMOEngine::GridTile;

namespace {

int AreaOf(const GridTile& tile) {
    return tile.Size().u * tile.Size().v;
}

} // namespace

std::vector<Handle<KVBBuilding>> KVBGameStats::AllBuildings() {
    std::vector<Handle<KVBBuilding>> buildings;
    // An empty list can also mean that no template is a building; only a missing manager is
    // logged.
    if (!TALMOEngine::ObjectTemplateManager::IsAvailable()) {
        Log::Error("The building list cannot be retrieved without the ObjectTemplateManager.");
        return buildings;
    }
    for (const Engine::Template& objectTemplate : TALMOEngine::ObjectTemplateManager::Instance()->AdditionalTemplates())
        if (auto* building = objectTemplate.Get<KVBBuilding>())
            buildings.emplace_back(building);
    return buildings;
}

void KVBGameStats::SetCurrentCalvoria(Island island, const TALMOEngine::IsometricIsland* root) {
    // Set before the test below, which looks up the record of the current island. A record that
    // exists is kept as it is, so the island is counted from its grid only the first time.
    _currentIsland = island;
    if (!root || GetCurrentIslandStats())
        return;
    GetDict(StatKeys::IslandStatsData).Set(NameOf(island), Save::NewDictionary());
    // Finds the record that the line above has just stored. With a root, the island must therefore
    // be one that IsOneOfTheTen accepts, since for any other the optional is empty and must not be
    // dereferenced.
    GetCurrentIslandStats()->PopuplateStats(*root);
}

std::optional<KVBIslandStats> KVBGameStats::GetIslandStats(Island island) {
    const Save::Value* record =
        IsOneOfTheTen(island) ? GetDict(StatKeys::IslandStatsData).Find(NameOf(island)) : nullptr;
    if (!record || !record->Is<Save::DictionaryPtr>())
        return std::nullopt;
    // The result holds the pointer to the stored record, not a copy of the figures.
    // AddToCurrentIsland relies on this when it adds through a temporary object.
    return KVBIslandStats(record->As<Save::DictionaryPtr>());
}

void KVBGameStats::AddToCurrentIsland(std::string_view key, int amount) {
    if (const std::optional<KVBIslandStats> stats = GetCurrentIslandStats())
        stats->Add(key, amount);
}

int KVBGameStats::TotalOf(std::string_view key) {
    int total = 0;
    for (const Island island : AllIslands)
        if (const std::optional<KVBIslandStats> stats = GetIslandStats(island))
            total += stats->Count(key);
    return total;
}

void KVBGameStats::OnTileBuilt(GridTile& tile) {
    if (tile.GetStatus() != GridTile::Status::Preview)
        return;
    if (tile.Element()->Unlocked())
        Add(StatKeys::NumberOfUsedElements, AreaOf(tile));
    AddBuilding(tile.Owner().Name());
    // Activatable buildings are left out here, just as OnTileDestroyed leaves them out when it
    // gives back used cells.
    if (const auto* building = tile.Owner().Get<KVBBuilding>(); building && !building->Activatable())
        Add(StatKeys::NumberOfBuildings, 1);
    if (tile.Owner().Get<KVBDecoration>())
        AddToCurrentIsland(KVBIslandStats::DecorationsKey, 1);
}

void KVBGameStats::OnTileDestroyed(GridTile& tile, GridTile::Status priorStatus) {
    const auto* building = tile.Owner().Get<KVBBuilding>();
    // OnTileBuilt has not counted a tile that is still a preview, so taking it back would lower
    // the count of other copies with the same name.
    if (priorStatus != GridTile::Status::Preview && priorStatus != GridTile::Status::Moving) {
        // Scenery, signs, roads and the buildings that an island starts with were never counted.
        if (building && !building->Activatable())
            Add(StatKeys::NumberOfUsedElements, -AreaOf(tile));
        RemoveBuilding(tile.Owner().Name());
        RemoveCashBuilding(tile.Owner().Name());
    }
    // The counters above do not depend on the new status. The island's figures below change only
    // when the tile has ended as Destroyed, even if it was a preview or on the move before.
    if (tile.GetStatus() != GridTile::Status::Destroyed)
        return;

    if (const auto* road = tile.Owner().Get<TALMOEngine::Road>())
        AddToCurrentIsland(KVBIslandStats::RoadsKey, road->IsNormalRoad() ? -1 : -2);
    if (building && building->IsFullyUpgraded())
        AddToCurrentIsland(KVBIslandStats::MaxLevelBuildingsKey, -1);
    if (tile.Owner().Get<KVBDecoration>())
        AddToCurrentIsland(KVBIslandStats::DecorationsKey, -1);
}

void KVBGameStats::OnNewBlockUnlocked(TALMOEngine::IsometricGrid& grid, TALMOEngine::GridIndex origin,
                                      TALMOEngine::GridSize size) {
    int cells = 0;
    int landCells = 0;
    // Footprint is given the last cell of the block, not its origin: origin 4, 6 with a size of 3
    // by 2 gives 6, 7.
    for (const TALMOEngine::GridIndex cell :
         TALMOEngine::Footprint({origin.u + size.u - 1, origin.v + size.v - 1}, size)) {
        // The comparison adds 1 or 0. It relies on the order of the surface types: None itself
        // counts, and the types below it do not.
        cells += grid[cell].Type() >= KVBEnums::SurfaceType::None;
        landCells += IsLand(grid[cell].Type());
    }
    Add(StatKeys::NumberOfUnlockedLandElements, landCells);
    Add(StatKeys::NumberOfUnlockedElements, cells);
}
