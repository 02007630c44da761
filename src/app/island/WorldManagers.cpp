/*
 * Adds the managers that an island's scene relies on but does not own. The tile templates are
 * gathered into one list and handed to the ObjectTemplateManager, from which an island's code
 * fetches them by name. The builder manager also gets a saved record under its own storage key.
 */
#include "app/island/IslandScene.h"

#include "game/city/chests/DropChest.h"
#include "game/city/expansions/KVBExpansionCostProperties.h"
#include "game/content/GameContent.h"
#include "game/festival/views/FestivalIconTemplates.h"
#include "game/world/buildings/KVBBuilderManager.h"
#include "game/world/grid/ObjectTemplateManager.h"
#include "game/world/icons/GridTileIconAssetCollection.h"
#include "game/world/input/KVBInput.h"
#include "game/world/templates/TileTemplates.h"
#include "game/world/templates/TrafficTemplates.h"
#include "packages/query/Queries.h"

namespace App {
namespace {

/// Of everything that a saved island may name.
std::vector<Engine::Template> MakeTileTemplates() {
    using namespace OrvaneLinq;
    // The list starts with the buildings, and the calls below append to it in place.
    std::vector<Engine::Template> templates = Select(Content::Buildings().All(), TileTemplates::MakeBuilding);
    ConcatNonAlloc(templates, Select(Content::Pieces().scenery, TileTemplates::MakeScenery));
    ConcatNonAlloc(templates, TrafficTemplates::MakeRoads(Content::Pieces()));
    // AddGifts asks for this template by DropChest::TemplateName, so a list without it would leave
    // the chest manager without its template.
    templates.push_back(DropChest::MakeTemplate());
    return templates;
}

} // namespace

void AddWorldManagers(Engine::Scene& scene) {
    scene.AddObject("Templates").Add<TALMOEngine::ObjectTemplateManager>(MakeTileTemplates());
    scene.AddObject("TileIcons").Add<GridTileIconAssetCollection>(KVBFestivalSystem::FestivalIconTemplates());

    Engine::Object& cranes = scene.AddObject("Cranes");
    cranes.Add<KVBBuilderManager>();
    cranes.Add<TALMOEngine::Serializing>(std::string(KVBBuilderManager::StorageKey));

    KVBExpansionCostProperties::AddTo(scene.AddObject("LandCosts"));
    scene.AddObject("IslandInput").Add<KVBInput>();
}

} // namespace App
