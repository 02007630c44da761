// What an island gives away now and then: balloons, and its chest.

#include "app/island/IslandScene.h"

#include "game/city/balloons/KVBBalloonManager.h"
#include "game/city/chests/DropChest.h"
#include "game/city/chests/KVBDropChestManager.h"
#include "game/city/expansions/KVBExpansions.h"
#include "game/world/IsometricIsland.h"
#include "game/world/grid/ObjectTemplateManager.h"
#include "packages/query/Queries.h"

using namespace TALMOEngine;

namespace App {

// Fetches the vehicle manager, the template manager and the KVBExpansions among the island's
// children at once, so these must exist before this runs. That is why the land is added before the
// gifts.
void AddGifts(IsometricIsland& island, const Content::IslandDefinition& definition) {
    const auto addSaved = [&](const std::string& name) -> Engine::Object& {
        Engine::Object& object = island.Owner().AddChild(name);
        // The island's name leads the record's name, so that the balloons of two islands are saved
        // apart.
        object.Add<Serializing>(fmt::format("{}{}", NameOf(definition.island), name));
        return object;
    };
    addSaved("Balloons").Add<KVBBalloonManager>(island.VehicleManager());

    KVBDropChestManager::Settings chest{
        .dropChestTemplate = island.TemplateManager()->GetTemplateWithName(DropChest::TemplateName),
        .hasBuySign = Bind(island.Owner().GetInChildren<KVBExpansions>(), &KVBExpansions::HasBuySign),
        .defaultFallbackDropChestLocations = OrvaneLinq::Select(
            definition.fallbackChestCells, [](Content::Cell cell) { return GridIndex(cell.u, cell.v); }),
    };
    // The manager becomes one of the island's parts only here, so whatever reads dropChestManager
    // has to come later.
    island.GetParts().dropChestManager = addSaved("DropChest").Add<KVBDropChestManager>(island, std::move(chest));
}

} // namespace App
