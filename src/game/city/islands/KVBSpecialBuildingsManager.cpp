#include "game/city/islands/KVBSpecialBuildingsManager.h"

#include "game/city/buildings/KVBBuilding.h"
#include "game/city/islands/Calvoria.h"
#include "game/economy/stats/KVBGameStats.h"
#include "game/world/IsometricIsland.h"
#include "game/world/buildings/Builder.h"
#include "game/world/buildings/Destroyer.h"

using namespace TALMOEngine;

KVBSpecialBuildingsManager::KVBSpecialBuildingsManager(Calvoria& city, const Content::IslandDefinition& definition)
    : _city(city), _definition(definition) {}

void KVBSpecialBuildingsManager::OnGridDeserialized() {
    for (const Engine::Template& building : _city->Buildings()) {
        const KVBBuilding& prototype = *building.Get<KVBBuilding>();
        const Content::SiteDefinition* site = _definition.FindSite(building.Name());
        if (site && prototype.Activatable() && prototype.BelongsOn(_city->Island()))
            Ensure(building, {site->cell.u, site->cell.v});
    }
}

void KVBSpecialBuildingsManager::Ensure(const Engine::Template& building, GridIndex target) {
    const std::vector<KVBBuilding*> standing = _city->BuiltBuildings();
    const auto found = std::ranges::find_if(standing, [&](const KVBBuilding* candidate) {
        return candidate->CachedName() == building.Name() && !candidate->IsDestroying();
    });
    if (found == standing.end()) {
        if (_city->IsometricIsland().Builder().BuildAt(building, target, false, true))
            KVBGameStats::Instance()->AddBuilding(building.Name());
    } else if (!(*found)->Movable() && (*found)->Tile().Index() != target) {
        Repair((*found)->Tile(), building, target);
    }
}

void KVBSpecialBuildingsManager::Repair(GridTile& stray, const Engine::Template& building, GridIndex target) {
    constexpr int Attempts = 10;
    IsometricGrid& grid = _city->IsometricIsland().Grid();
    Destroyer& destroyer = _city->IsometricIsland().Destroyer();
    const GridIndex from = stray.Index();
    const GridSize size = building.Get<GridTile>()->Size();
    const std::string prefix = stray.Size() == size
                                   ? ""
                                   : fmt::format("The building {0} has a wrong size ({1}). It should be {2}. ",
                                                 building.Name(), stray.Size().ToString(), size.ToString());

    // One that is only a cell or two off overlaps its own site, and is no obstacle to itself.
    const auto findObstacle = [&]() -> GridTile* {
        for (const GridIndex cell : Footprint(target, size))
            if (GridTile* tile = grid.TileAt(cell); tile && tile != &stray)
                return tile;
        return nullptr;
    };

    for (int attempt = 0; attempt < Attempts; ++attempt) {
        GridTile* obstacle = findObstacle();
        if (!obstacle) {
            stray.SetIndex(target);
            stray.UpdateTransform();
            return grid.MoveTileFrom(stray, from, true);
        }
        if (obstacle->Owner().Name() == building.Name()) {
            Log::Error("{0}There is a duplicate of {1} at position {2}.", prefix, building.Name(), from.ToString());
            return destroyer.DestroyTile(&stray);
        }
        Log::Error("{0}The building {1} is in a wrong position ({2}), but there is something ({3}) in the way.", prefix,
                   building.Name(), from.ToString(), obstacle->Owner().Name());
        destroyer.DestroyTile(obstacle);
    }
}
