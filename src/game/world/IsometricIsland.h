#pragma once

#include "game/world/grid/IsometricGrid.h"

class KVBDropChestManager;
class KVBIslandState;

namespace Engine {
class Camera;
}

namespace TALMOEngine {

class Builder;
class Building;
class Destroyer;
class IslandInput;
class ObjectTemplateManager;
class RoadBuilder;
class VehicleManager;

/// The root of an island's scene. It knows the island's parts and the buildings that stand on it.
class IsometricIsland final : public Engine::Component, public IGridListener {
public:
    struct Parts {
        /// Without one, that of the object named "MainCamera" on or below the island.
        Handle<Engine::Camera> islandCamera;
        Handle<IsometricGrid> grid;
        Handle<TALMOEngine::Builder> builder;
        Handle<TALMOEngine::RoadBuilder> roadBuilder;
        Handle<TALMOEngine::Destroyer> destroyer;
        Handle<TALMOEngine::VehicleManager> vehicleManager;
        Handle<KVBIslandState> islandState;
        Handle<KVBDropChestManager> dropChestManager;
    };

    /// `islandBounds` is what the camera may see, in the island's own coordinates.
    explicit IsometricIsland(Rect islandBounds = Rect::FromCenter({}, {1000, 1000}), float pixelsPerUnit = 1)
        : _islandBounds(islandBounds), _pixelsPerUnit(pixelsPerUnit) {}

    /// The island that is loaded, if any.
    static IsometricIsland* Current();
    /// On the component's object or its nearest ancestor.
    static IsometricIsland* GetParent(const Engine::Component& component) {
        return component.Owner().GetInParents<IsometricIsland>();
    }
    /// With the island's object. When the first is raised the island's parts have not been created yet.
    static Event<Engine::Object&>& IslandLoadedEvent();
    static Event<Engine::Object&>& IslandDestroyedEvent();

    /// For whoever builds the scene to fill in, since the parts refer to the island in turn.
    Parts& GetParts() { return _parts; }

    // These throw for a part that is missing.
    Engine::Camera& IslandCamera() const { return *_parts.islandCamera; }
    IsometricGrid& Grid() const { return *_parts.grid; }
    TALMOEngine::Builder& Builder() const { return *_parts.builder; }
    TALMOEngine::RoadBuilder& RoadBuilder() const { return *_parts.roadBuilder; }
    TALMOEngine::Destroyer& Destroyer() const { return *_parts.destroyer; }
    TALMOEngine::VehicleManager& VehicleManager() const { return *_parts.vehicleManager; }
    KVBIslandState& IslandState() const { return *_parts.islandState; }
    KVBDropChestManager& DropChestManager() const { return *_parts.dropChestManager; }
    /// Null when the game has none.
    ObjectTemplateManager* TemplateManager() const;
    IslandInput* Input() const;

    const Rect& IslandBounds() const { return _islandBounds; }
    /// Moved and turned with the island, but not scaled.
    Rect IslandWorldBounds() const;
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    float Dpi() const { return _dpi; }

    /// Empty until the grid has been read.
    const std::vector<Handle<Building>>& BuildingsOnIsland() const { return _buildingsOnIsland; }
    bool HasGridDeserialized() const { return _hasGridDeserialized; }

    void OnGridDeserialized() override;

    /// Not raised for the buildings that the grid's record holds.
    Event<IsometricIsland&, Building&> BuildingAddedEvent;
    Event<IsometricIsland&, Building&> BuildingRemovedEvent;
    /// With the game time of completion.
    Event<IsometricIsland&, Building&, double> BuildingConstructionCompletedEvent;
    Event<IsometricIsland&> GridHasDeserializedEvent;

private:
    void OnCreate() override;
    void OnDestroy() override;

    void Enlist(Building& building);
    void OnTileBuilt(GridTile& tile);
    void OnTileDestroyed(GridTile& tile, GridTile::Status priorStatus);
    void OnConstructionCompleted(Building& building, double time);

    Rect _islandBounds;
    float _pixelsPerUnit;
    Parts _parts;
    float _dpi = 0;
    std::vector<Handle<Building>> _buildingsOnIsland;
    bool _hasGridDeserialized = false;
};

} // namespace TALMOEngine
