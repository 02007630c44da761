/*
 * Compares what stands on a freshly read grid with the sites in the island's definition. For each
 * catalogue building that has a site here, a missing one is built, and one that cannot be moved by
 * the player but stands elsewhere is repaired. A repair clears the site and moves the building
 * there, or removes it if another of its name already holds the site. The lookup by name is shared
 * between sites and dropped after each change.
 */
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

namespace {

/// The first standing building of each name that is not being torn down, in the island's order.
std::unordered_map<std::string_view, KVBBuilding*> StandingByName(const Calvoria& city) {
    // The first entry of a name is kept and later ones are ignored. The keys are views and not
    // copies, so the map must not outlive the names behind them.
    std::unordered_map<std::string_view, KVBBuilding*> standing;
    for (KVBBuilding* building : city.BuiltBuildings())
        if (!building->IsDestroying())
            standing.try_emplace(building->CachedName(), building);
    return standing;
}

} // namespace

void KVBSpecialBuildingsManager::OnGridDeserialized() {
    // One walk over the island serves every site until building or moving one changes what stands.
    std::optional<std::unordered_map<std::string_view, KVBBuilding*>> standing;
    for (const Engine::Template& building : _city->Buildings()) {
        const KVBBuilding& prototype = *building.Get<KVBBuilding>();
        const Content::SiteDefinition* site = _definition.FindSite(building.Name());
        if (!site || !prototype.Activatable() || !prototype.BelongsOn(_city->Island()))
            continue;
        // Built only when a building passes the checks above, so an island without such buildings
        // is never walked.
        if (!standing)
            standing = StandingByName(*_city);
        // A change may have destroyed buildings that the map still points to, so it must not be
        // used for the next site.
        if (Ensure(building, {site->cell.u, site->cell.v}, *standing))
            standing.reset();
    }
}

// A movable building is accepted wherever it is, because the player may have put it there; only a
// fixed one is compared with its site. The result is also true when building failed, which merely
// costs another walk.
bool KVBSpecialBuildingsManager::Ensure(const Engine::Template& building, GridIndex target,
                                        const std::unordered_map<std::string_view, KVBBuilding*>& standing) {
    const auto found = standing.find(building.Name());
    if (found == standing.end()) {
        if (_city->IsometricIsland().Builder().BuildAt(building, target, false, true))
            KVBGameStats::Instance()->AddBuilding(building.Name());
        return true;
    }
    if (found->second->Movable() || found->second->Tile().Index() == target)
        return false;
    Repair(found->second->Tile(), building, target);
    return true;
}

// Each attempt removes one obstacle or ends the repair. With a tree and a house in the way, the
// first attempt destroys the tree, the second the house, and the third moves the building. The
// move needs an attempt of its own, so after ten obstacles it stays where it was until a later
// load. The limit also ends the loop if a destroyed tile were still found on the grid.
void KVBSpecialBuildingsManager::Repair(GridTile& stray, const Engine::Template& building, GridIndex target) {
    constexpr int Attempts = 10;
    IsometricGrid& grid = _city->IsometricIsland().Grid();
    Destroyer& destroyer = _city->IsometricIsland().Destroyer();
    // Taken before the index is changed, because the grid must be told which cells the tile is
    // leaving.
    const GridIndex from = stray.Index();
    const GridSize size = building.Get<GridTile>()->Size();
    const std::string prefix = stray.Size() == size
                                   ? ""
                                   : fmt::format("The building {0} has a wrong size ({1}). It should be {2}. ",
                                                 building.Name(), stray.Size().ToString(), size.ToString());

    // One that is only a cell or two off overlaps its own site, and is no obstacle to itself.
    const auto findObstacle = [&]() -> GridTile* {
        // The template's size is used and not that of the stray, since the two can differ.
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
        // The site is already held by a building of this name, so the stray is the one to go.
        if (obstacle->Owner().Name() == building.Name()) {
            Log::Error("{0}There is a duplicate of {1} at position {2}.", prefix, building.Name(), from.ToString());
            return destroyer.DestroyTile(&stray);
        }
        Log::Error("{0}The building {1} is in a wrong position ({2}), but there is something ({3}) in the way.", prefix,
                   building.Name(), from.ToString(), obstacle->Owner().Name());
        destroyer.DestroyTile(obstacle);
    }
}
