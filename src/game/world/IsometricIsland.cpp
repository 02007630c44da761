/*
 * Makes the island the current one and keeps its list of buildings in step with the grid. Creation
 * settles the camera, bounds and dpi before the island is announced. Once the grid has been read,
 * the list is filled from the scene, and from then on the builder's and destroyer's tile events
 * add and remove entries. Each such change is passed on as an event of the island itself.
 */
#include "game/world/IsometricIsland.h"

#include "base/Errors.h"
#include "base/Immortal.h"
#include "engine/Screen.h"
#include "engine/render/Camera.h"
#include "game/world/buildings/Builder.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/Destroyer.h"
#include "game/world/grid/ObjectTemplateManager.h"
#include "game/world/input/IslandInput.h"

namespace TALMOEngine {
namespace {

constexpr float FallbackDpi = 72;

Handle<IsometricIsland> current;

Engine::Camera& FindMainCamera(const Engine::Object& island) {
    for (Engine::Camera* camera : island.GetAllInChildren<Engine::Camera>())
        if (camera->Owner().Name() == "MainCamera")
            return *camera;
    throw InvalidOperationError("No camera was set and no main camera was found.");
}

} // namespace

IsometricIsland* IsometricIsland::Current() {
    return current.Get();
}

Event<Engine::Object&>& IsometricIsland::IslandLoadedEvent() {
    // Static and made on first use, so listeners can subscribe before there is an island.
    static Immortal<Event<Engine::Object&>> event;
    return *event;
}

Event<Engine::Object&>& IsometricIsland::IslandDestroyedEvent() {
    static Immortal<Event<Engine::Object&>> event;
    return *event;
}

void IsometricIsland::OnCreate() {
    if (!_parts.islandCamera)
        _parts.islandCamera = FindMainCamera(Owner());
    // The message names one axis: a width of 0 gives x even if the height is 0 too, and y is named
    // only when the width is positive.
    if (_islandBounds.IsEmpty())
        throw ArgumentError(
            fmt::format("The X and Y extents of the island bounds must be larger than 0. (bounds.extents.{})",
                        _islandBounds.width <= 0 ? 'x' : 'y'));
    _dpi = Engine::Screen::Dpi() > 0 ? Engine::Screen::Dpi() : FallbackDpi;
    current = this;
    IslandLoadedEvent()(Owner());
}

void IsometricIsland::OnDestroy() {
    // An island that has already been succeeded must not take its successor's place away.
    if (current == this)
        current = nullptr;
    // Raised after the place is given up, so handlers find Current() null, or the successor if
    // there is one.
    IslandDestroyedEvent()(Owner());
}

IslandInput* IsometricIsland::Input() const {
    return Engine::Find<IslandInput>();
}

ObjectTemplateManager* IsometricIsland::TemplateManager() const {
    auto* templates = ObjectTemplateManager::InstanceIfAvailable();
    return templates ? templates : Engine::Find<ObjectTemplateManager>();
}

Rect IsometricIsland::IslandWorldBounds() const {
    const Vector2 size = Affine::From({}, Owner().LocalRotation(), {1, 1}).MapVector(_islandBounds.Size());
    return Rect::FromCenter(Owner().ToWorld(_islandBounds.Center()), size);
}

void IsometricIsland::OnGridDeserialized() {
    Builder().TileBuiltEvent += Bind(this, &IsometricIsland::OnTileBuilt);
    Destroyer().TileDestroyedEvent += Bind(this, &IsometricIsland::OnTileDestroyed);
    _buildingsOnIsland.clear();
    for (Building* building : Grid().Owner().GetAllInChildren<Building>())
        if (!building->IsDestroying())
            Enlist(*building);
    // Set after the list is filled and before the event, so handlers see both in their final
    // state.
    _hasGridDeserialized = true;
    GridHasDeserializedEvent(*this);
}

// Raises no event itself, which lets the first filling stay silent while OnTileBuilt announces its
// building. The subscription made here is undone in OnTileDestroyed.
void IsometricIsland::Enlist(Building& building) {
    building.ConstructionCompletedEvent += Bind(this, &IsometricIsland::OnConstructionCompleted);
    _buildingsOnIsland.emplace_back(building);
}

void IsometricIsland::OnTileBuilt(GridTile& tile) {
    auto* building = tile.Owner().Get<Building>();
    // Tiles without a building are of no interest, and one already listed must not be subscribed
    // to or announced twice.
    if (!building || std::ranges::count(_buildingsOnIsland, Handle(building)) > 0)
        return;
    Enlist(*building);
    BuildingAddedEvent(*this, *building);
}

void IsometricIsland::OnTileDestroyed(GridTile& tile, GridTile::Status) {
    auto* building = tile.Owner().Get<Building>();
    if (!building)
        return;
    // The count of erased entries tells whether the building was listed. With 0 there is no
    // listing to undo, so listeners hear of no removal.
    if (std::erase(_buildingsOnIsland, Handle(building)) == 0) {
        Log::Warning("The buildings list doesnt contain the destroyed Building");
        return;
    }
    building->ConstructionCompletedEvent -= Bind(this, &IsometricIsland::OnConstructionCompleted);
    BuildingRemovedEvent(*this, *building);
}

void IsometricIsland::OnConstructionCompleted(Building& building, double time) {
    BuildingConstructionCompletedEvent(*this, building, time);
}

} // namespace TALMOEngine
