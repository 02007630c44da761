#pragma once

#include "game/world/grid/IsometricGrid.h"
#include "game/world/roads/Road.h"

namespace TALMOEngine {

/// An island's road tool: each tap draws, bridges or removes one piece, for free and at once. Its templates have a
/// `Road`.
class RoadBuilder final : public Engine::Component, public IGridListener {
public:
    explicit RoadBuilder(IsometricIsland& island);

    /// Opens the tool, or switches it. With a null template it removes pieces.
    void BeginRoad(Engine::Template roadTemplate);
    void CancelRoad();
    bool IsBuildingRoad() const { return _isBuildingRoad; }
    /// One tap of the open tool.
    void PlaceRoad(GridIndex index);

    /// A forced piece asks nothing of the ground, but still needs a free cell.
    bool CanBuildTile(const GridTile& tile, GridIndex index, bool forced) const;
    static bool CanBuildTileOnElement(const GridTile& tile, const GridElement& element);
    /// Unlike a building, a piece may ask for any land or beach.
    static bool IsElementTypeCompatible(KVBEnums::SurfaceType type, KVBEnums::SurfaceType required);
    bool BuildAt(const Engine::Template& roadTemplate, GridIndex index, bool forced);
    bool BuildAt(GridTile& tile, GridIndex index, bool forced);
    /// Has the pieces and buildings around one that came or went look again.
    void OnRoadsChanged(GridTile& roadTile) const;

    bool RoadsHidden() const { return _roadsHidden; }
    void SetRoadsHidden(bool hidden);

    void OnGridDeserialized() override;

    Event<GridTile&> RoadBuiltEvent;
    Event<> RoadsHiddenChangedEvent;
    /// When the tool opens or closes.
    Event<> IsBuildingRoadChangedEvent;

private:
    void OnDestroy() override;

    IsometricGrid& Grid() const;
    void SetBuildingRoad(bool isBuilding);
    bool DrawAt(GridIndex index, const Road* existing);
    void OnTileDestroyed(GridTile& tile, GridTile::Status priorStatus);
    void NotifyRoadsOfRoadChange(const GridTile& roadTile) const;
    void NotifyBuildingsOfRoadChange(GridTile& roadTile) const;

    Handle<IsometricIsland> _island;
    Engine::Template _currentRoadTemplate;
    bool _isBuildingRoad = false;
    bool _roadsHidden = false;
};

} // namespace TALMOEngine
