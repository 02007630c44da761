/*
 * Registers a scene builder for each island and builds an island's scene under one root object.
 * The root carries the city, the island and most of the managers, while the camera, the grid, the
 * land and the scenery hang below it as children. IsometricIsland::Parts is what the steps share:
 * the build fills it one part at a time and later steps read from it, so the order of the calls
 * matters. The records saved here begin with the island's name, which keeps the islands apart.
 */
#include "app/island/IslandScene.h"

#include "game/festival/views/HotAirBalloon.h"

#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "game/city/expansions/GridColorManager.h"
#include "game/city/expansions/KVBBuySign.h"
#include "game/city/expansions/KVBExpansions.h"
#include "game/city/expansions/KVBSceneryManager.h"
#include "game/city/islands/Calvoria.h"
#include "game/city/islands/KVBSpecialBuildingsManager.h"
#include "game/content/GameContent.h"
#include "game/economy/KVBIslandState.h"
#include "game/festival/balloons/HotAirBalloonManager.h"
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
    // For an island named X the record is XGrid. Changing either half would leave records saved
    // under the old name unread.
    object.Add<Serializing>(fmt::format("{}Grid", NameOf(definition.island)));
    return grid;
}

// The city and the island sit on the same root, so the objects made here are siblings of the
// grid's object. The change of sibling index below depends on that.
void AddLand(Calvoria& city, IsometricGrid& grid, const Content::IslandDefinition& definition) {
    const auto addSaved = [&](std::string_view name) -> Object& {
        Object& object = city.Owner().AddChild(std::string(name));
        object.Add<Serializing>(fmt::format("{}{}", NameOf(definition.island), name));
        return object;
    };
    Object& scenery = addSaved("Scenery");
    scenery.Add<KVBSceneryManager>(city);
    // Its record is read before the grid's, so that its turn comes before that of the signs.
    scenery.SetSiblingIndex(grid.Owner().SiblingIndex());

    Object& land = addSaved("Expansions");
    // The inner Add is an argument of the outer one, so KVBExpansions exists before the
    // GridColorManager that refers to it. Both end up on the same object.
    land.Add<GridColorManager>(
        land.Add<KVBExpansions>(grid, KVBExpansions::Settings{definition.blocks, KVBBuySign::MakeTemplate()}));
    land.Add<KVBSpecialBuildingsManager>(city, definition);
}

/// The day's festival balloon floats somewhere over the middle of the island.
void AddHotAirBalloons(IsometricIsland& island, const Content::IslandDefinition& definition) {
    Object& balloons = island.Owner().AddChild("HotAirBalloons");
    const Rect& bounds = definition.bounds;
    // Shares its centre with the island and has 0.4 of its width and height: bounds of 1000 by 500
    // give an area of 400 by 200.
    auto& area = balloons.Add<Engine::Collider>(Rect::FromCenter(bounds.Center(), bounds.Size() * 0.4f));
    area.SetEnabled(false);
    // The manager gets a pointer to the area, which lives on the same object as the manager
    // itself.
    balloons.Add<KVBFestivalSystem::HotAirBalloonManager>(KVBFestivalSystem::HotAirBalloonManager::Parts{
        HotAirBalloon::MakeTemplate(), &area, &island.Grid().Owner(), &HotAirBalloon::Ready});
}

void BuildIslandScene(Scene& scene, const Content::IslandDefinition& definition) {
    Object& root = scene.AddObject(std::string(NameOf(definition.island)));
    // First, so that it is the current city by the time that the island announces itself.
    auto& city = root.Add<Calvoria>(definition.island);
    auto& island = root.Add<IsometricIsland>(definition.bounds);
    // A reference, so the assignments below change the island's own parts and not a copy.
    IsometricIsland::Parts& parts = island.GetParts();

    parts.islandCamera = root.AddChild("MainCamera").Add<Camera>(700, DeepSea);
    parts.islandCamera->Owner().SetLocalPosition(definition.bounds.Center());
    parts.grid = AddGrid(island, definition);
    parts.builder = root.Add<Builder>(island, MakePreviewTemplate());
    parts.destroyer = root.Add<Destroyer>();
    parts.roadBuilder = root.Add<RoadBuilder>(island);
    // Reads parts.grid, so the grid has to be assigned before this line.
    parts.vehicleManager = root.Add<KVBVehicleManager>(
        parts.grid, OrvaneLinq::Select(Content::Pieces().vehicles, TrafficTemplates::MakeVehicle));
    parts.islandState = root.Add<KVBIslandState>(definition.island,
                                                 KVBIslandState::Settings{.baseHappiness = definition.baseHappiness});
    // Comes before the gifts, because AddGifts looks for the KVBExpansions that are added here.
    AddLand(city, *parts.grid, definition);

    AddGifts(island, definition);
    AddHotAirBalloons(island, definition);
    AddTerrain(island, definition);
    AddSky(island, definition);
}

} // namespace

void RegisterIslandScenes() {
    // Counts through the enumeration, so the values of Island must run from 0 without gaps and
    // Count must stay last.
    for (int index = 0; index < static_cast<int>(Island::Count); ++index) {
        const auto island = static_cast<Island>(index);
        // The island is captured by value, as the loop variable is gone when the builder runs. Its
        // definition is looked up only then, not at registration.
        Scenes::Register(std::string(NameOf(island)),
                         [island](Scene& scene) { BuildIslandScene(scene, Content::IslandOf(island)); });
    }
}

} // namespace App
