#include "app/island/IslandScene.h"

#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "game/content/GameContent.h"
#include "game/economy/KVBIslandState.h"
#include "game/world/IsometricIsland.h"
#include "game/world/buildings/Builder.h"
#include "game/world/buildings/Destroyer.h"
#include "game/world/grid/GridOverlay.h"
#include "game/world/roads/RoadBuilder.h"
#include "game/world/templates/PreviewTemplate.h"
#include "game/world/templates/TrafficTemplates.h"
#include "game/world/traffic/KVBVehicleManager.h"
#include "packages/query/Queries.h"

using namespace Engine;
using namespace TALMOEngine;

namespace App {
namespace {

constexpr Color DeepSea = Color::FromRgb(0x1F7FBF);

IsometricGrid& AddGrid(IsometricIsland& island, const Content::IslandDefinition& definition) {
    Object& object = island.Owner().AddChild("Grid");
    const Content::Cell size = definition.map.Size();
    auto& grid = object.Add<IsometricGrid>(
        island, IsometricGrid::Settings{.size = {size.u, size.v}, .elementTypes = definition.map.ElementTypes()});
    object.Add<GridOverlay>(grid);
    object.Add<Serializing>(fmt::format("{}Grid", NameOf(definition.island)));
    return grid;
}

void BuildIslandScene(Scene& scene, const Content::IslandDefinition& definition) {
    Object& root = scene.AddObject(std::string(NameOf(definition.island)));
    auto& island = root.Add<IsometricIsland>(definition.bounds);
    IsometricIsland::Parts& parts = island.GetParts();

    parts.islandCamera = root.AddChild("MainCamera").Add<Camera>(700, DeepSea);
    parts.islandCamera->Owner().SetLocalPosition(definition.bounds.Center());
    parts.grid = AddGrid(island, definition);
    parts.builder = root.Add<Builder>(island, MakePreviewTemplate());
    parts.destroyer = root.Add<Destroyer>();
    parts.roadBuilder = root.Add<RoadBuilder>(island);
    parts.vehicleManager = root.Add<KVBVehicleManager>(
        parts.grid, OrvaneLinq::Select(Content::Pieces().vehicles, TrafficTemplates::MakeVehicle));
    parts.islandState = root.Add<KVBIslandState>(definition.island,
                                                 KVBIslandState::Settings{.baseHappiness = definition.baseHappiness});
    // TODO(city): the city component, expansions, scenery, cell colours, balloons and chests.

    AddTerrain(island, definition);
    AddSky(island, definition);
}

} // namespace

void RegisterIslandScenes() {
    for (int index = 0; index < static_cast<int>(Island::Count); ++index) {
        const auto island = static_cast<Island>(index);
        Scenes::Register(std::string(NameOf(island)),
                         [island](Scene& scene) { BuildIslandScene(scene, Content::IslandOf(island)); });
    }
}

} // namespace App
