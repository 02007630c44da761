/*
 * Carries out the taps of the road tool. PlaceRoad chooses between drawing, replacing with a
 * bridge and removing. New pieces end up in BuildAt, which puts the tile on the grid and then has
 * its surroundings look again; removed ones reach the same OnRoadsChanged through the destroyer's
 * event. The open state changes in SetBuildingRoad alone, which keeps the overlays' request and
 * the changed event in step with it.
 */
#include "game/world/roads/RoadBuilder.h"

#include "game/economy/stats/KVBGameStats.h"
#include "game/interface/overlays/OverlayManager.h"
#include "game/shell/audio/KVBAudioManager.h"
#include "game/world/IsometricIsland.h"
#include "game/world/buildings/Builder.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/Destroyer.h"
#include "game/world/traffic/VehicleManager.h"

namespace TALMOEngine {
namespace {

void Play(KVBEnums::Clip clip, bool oneAtATime) {
    if (KVBAudioManager* audio = KVBAudioManager::InstanceIfAvailable())
        audio->PlayClip(clip, oneAtATime);
}

} // namespace

RoadBuilder::RoadBuilder(IsometricIsland& island) : _island(island) {}

IsometricGrid& RoadBuilder::Grid() const {
    return _island->Grid();
}

void RoadBuilder::OnGridDeserialized() {
    _island->Destroyer().TileDestroyedEvent += Bind(this, &RoadBuilder::OnTileDestroyed);
    if (KVBGameStats* stats = KVBGameStats::InstanceIfAvailable())
        RoadBuiltEvent += Bind(stats, &KVBGameStats::OnRoadBuilt);
}

void RoadBuilder::BeginRoad(Engine::Template roadTemplate) {
    // Comes first, so listeners to the change run while the previous template is still set. With
    // the tool already open it does nothing, and the call just switches the template. The vehicles
    // are told -1 in place of a type when pieces are to be removed.
    SetBuildingRoad(true);
    _currentRoadTemplate = std::move(roadTemplate);
    _island->VehicleManager().WillBeginBuildingRoads(_currentRoadTemplate ? _currentRoadTemplate.Get<Road>()->Type()
                                                                          : -1);
}

void RoadBuilder::CancelRoad() {
    _currentRoadTemplate = {};
    SetBuildingRoad(false);
    _island->VehicleManager().DidFinishBuildingRoads();
}

void RoadBuilder::OnDestroy() {
    // What listens to the tool may be going with it.
    IsBuildingRoadChangedEvent.Clear();
    // Gives back the request on the overlays if the tool was still open, with no listener left to
    // hear of it.
    SetBuildingRoad(false);
}

/// The overlays take no taps for as long as the tool is open.
void RoadBuilder::SetBuildingRoad(bool isBuilding) {
    if (std::exchange(_isBuildingRoad, isBuilding) == isBuilding)
        return;
    if (OverlayManager* overlays = OverlayManager::InstanceIfAvailable())
        isBuilding ? overlays->DisableInteractionRequest(this) : overlays->EnableInteractionRequest(this);
    IsBuildingRoadChangedEvent();
}

void RoadBuilder::PlaceRoad(GridIndex index) {
    GridTile* tile = Grid().TileAt(index);
    const Road* existing = tile ? tile->Owner().Get<Road>() : nullptr;
    // A cell that holds anything but a road is left alone.
    if (!_isBuildingRoad || (tile && !existing))
        return;

    if (_currentRoadTemplate) {
        if (DrawAt(index, existing))
            Play(KVBEnums::Clip::PlaceRoad, false);
    } else if (existing) {
        Play(KVBEnums::Clip::Demolish, true);
        _island->Destroyer().DestroyTile(tile);
    }
}

bool RoadBuilder::DrawAt(GridIndex index, const Road* existing) {
    if (!existing)
        return BuildAt(_currentRoadTemplate, index, false);

    const Engine::Template bridge = _currentRoadTemplate.Get<Road>()->GetBridgeTemplate(existing->Type());
    // The ground is checked before the old piece goes, so a refusal here leaves that piece
    // standing. It has to be gone before BuildAt, which asks for a free cell.
    if (!bridge || !CanBuildTileOnElement(*bridge.Get<GridTile>(), Grid()[index]))
        return false;
    _island->Destroyer().DestroyTile(&existing->Tile());
    return BuildAt(bridge, index, false);
}

bool RoadBuilder::CanBuildTile(const GridTile& tile, GridIndex index, bool forced) const {
    // The bounds come first, since the loop below indexes the grid with these cells.
    if (!Grid().IsWithinBounds(index, tile.CurrentSize()))
        return false;
    for (const GridIndex cell : Footprint(index, tile.CurrentSize()))
        if (Grid().TileAt(cell) || (!forced && !CanBuildTileOnElement(tile, Grid()[cell])))
            return false;
    return true;
}

bool RoadBuilder::CanBuildTileOnElement(const GridTile& tile, const GridElement& element) {
    return IsElementTypeCompatible(element.Type(), tile.RequiredGridType()) && element.Unlocked();
}

bool RoadBuilder::IsElementTypeCompatible(KVBEnums::SurfaceType type, KVBEnums::SurfaceType required) {
    return Builder::IsElementTypeCompatible(type, required) ||
           (required == KVBEnums::SurfaceType::AnyTypeOfLandOrBeach && IsLandOrBeach(type));
}

bool RoadBuilder::BuildAt(const Engine::Template& roadTemplate, GridIndex index, bool forced) {
    // Asking the template first means that no copy is made in vain.
    if (!CanBuildTile(*roadTemplate.Get<GridTile>(), index, forced))
        return false;
    const Road& road = roadTemplate.Instantiate<Road>(&Grid().Owner());
    BuildAt(road.Tile(), index, forced);
    _island->VehicleManager().DidBuildRoadAt(index, road);
    return true;
}

bool RoadBuilder::BuildAt(GridTile& tile, GridIndex index, bool forced) {
    if (!CanBuildTile(tile, index, forced))
        return false;
    tile.Owner().SetParent(&Grid().Owner());
    tile.SetIndex(index);
    tile.SetHidden(_roadsHidden);
    // The tile has to be on the grid before OnRoadsChanged, or its neighbours would not find it to
    // join. Its index and transform are set before the status, as a listener such as Bridge works
    // from both when the status changes.
    Grid().AddTileAt(tile, index, true);
    tile.UpdateTransform();
    tile.SetColor(Color::White);
    tile.SetStatus(GridTile::Status::Created);
    OnRoadsChanged(tile);
    RoadBuiltEvent(tile);
    return true;
}

void RoadBuilder::OnTileDestroyed(GridTile& tile, GridTile::Status /*priorStatus*/) {
    if (tile.IsRoad())
        OnRoadsChanged(tile);
}

void RoadBuilder::OnRoadsChanged(GridTile& roadTile) const {
    NotifyRoadsOfRoadChange(roadTile);
    NotifyBuildingsOfRoadChange(roadTile);
}

void RoadBuilder::NotifyRoadsOfRoadChange(const GridTile& roadTile) const {
    Road& changed = roadTile.Owner().Require<Road>();
    changed.UpdateSprite();
    // Pieces that share no kind are skipped, as their sprites cannot depend on this one: a river
    // (4) beside a road (1) has no bit in common with it, while a crosswalk (3) does and is
    // updated.
    for (const GridTile* neighbour : Grid().GetNeighbourTiles(roadTile))
        if (auto* road = neighbour->Owner().Get<Road>(); road && Road::RoadsMatch(road->Type(), changed.Type(), true))
            road->UpdateSprite();
}

void RoadBuilder::NotifyBuildingsOfRoadChange(GridTile& roadTile) const {
    for (const GridTile* neighbour : Grid().GetNeighbourTiles(roadTile))
        if (auto* building = neighbour->Owner().Get<Building>(); building && building->ChecksForRoad())
            building->OnAdjacentRoadsChanged(&roadTile);
}

void RoadBuilder::SetRoadsHidden(bool hidden) {
    if (std::exchange(_roadsHidden, hidden) == hidden)
        return;
    // Pieces laid while roads are hidden take the flag in BuildAt, so this need only deal with
    // those already there.
    for (const Handle<GridTile>& tile : Grid().Tiles())
        if (tile->IsRoad())
            tile->SetHidden(hidden);
    RoadsHiddenChangedEvent();
}

} // namespace TALMOEngine
