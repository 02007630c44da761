// Placing tiles at once, and hiding them. Placing by hand is in BuilderPreview.cpp.

#include "game/world/buildings/Builder.h"

#include "game/economy/stats/KVBGameStats.h"
#include "game/interface/overlays/OverlayManager.h"
#include "game/world/IsometricIsland.h"
#include "game/world/buildings/Destroyer.h"
#include "game/world/buildings/PreviewBuilding.h"
#include "game/world/buildings/Scenery.h"

namespace TALMOEngine {

using KVBEnums::SurfaceType;

static bool IsScenery(const GridTile& tile) {
    return tile.Owner().Get<Scenery>() != nullptr;
}

Builder::Builder(IsometricIsland& island, Engine::Template previewBuildingTemplate)
    : _island(island), _previewBuildingTemplate(std::move(previewBuildingTemplate)) {}

// Tiles built before this call don't reach the stats through the event; later ones do, moved tiles
// included. Without a stats instance nothing is bound.
void Builder::OnGridDeserialized() {
    if (KVBGameStats* stats = KVBGameStats::InstanceIfAvailable())
        TileBuiltEvent += Bind(stats, &KVBGameStats::OnTileBuilt);
}

// Each lock makes its request under its own address, which goes away with this builder, so both
// requests are given back here.
void Builder::OnDestroy() {
    _hideOverlayRequest.Set(false);
    _usingOverlayRequest.Set(false);
}

IsometricGrid& Builder::Grid() const {
    return _island->Grid();
}

// The match works one way: a requirement of AnyTypeOfLand accepts whatever `IsLand` accepts, but
// ground of that type does not meet a requirement for one particular surface.
bool Builder::IsElementTypeCompatible(SurfaceType type, SurfaceType required) {
    return type == required || (required == SurfaceType::AnyTypeOfLand && IsLand(type));
}

bool Builder::CanBuildTileOnElement(const GridTile& tile, const GridElement& element) const {
    return IsElementTypeCompatible(element.Type(), tile.RequiredGridType()) && element.Unlocked();
}

bool Builder::CanBuildTile(const GridTile& tile, GridIndex index, bool mirrored, bool forced) {
    // Mirroring swaps the sides, so a tile of 2 by 3 covers 3 by 2. That size is checked against
    // the bounds before a cell is read, and a forced placement must pass this test too.
    const GridSize size = mirrored ? tile.Size().Swapped() : tile.Size();
    if ((mirrored && !tile.CanMirror()) || !Grid().IsWithinBounds(index, size))
        return false;

    for (const GridIndex cell : Footprint(index, size)) {
        const GridElement& element = Grid()[cell];
        GridTile* occupant = element.Tile();
        // Unforced, the first taken or unsuitable cell ends the check with nothing changed. Below
        // this line an occupant can only mean a forced placement.
        if (!forced && (occupant || !CanBuildTileOnElement(tile, element)))
            return false;
        if (!occupant)
            continue;
        // Scenery gives up at the first occupied cell, before the destroyer is called for any of
        // them.
        if (IsScenery(tile))
            return false;
        if (!IsScenery(*occupant))
            Log::Warning("In order to build {} at {}, we need to remove {} at {}", tile.Owner().Name(),
                         index.ToString(), occupant->Owner().Name(), cell.ToString());
        _island->Destroyer().DestroyTile(occupant);
    }
    return true;
}

bool Builder::BuildAt(GridTile& tile, GridIndex index, bool mirrored, bool forced) {
    // This comes before the tile joins the grid, because a forced check also clears the cells that
    // it will stand on.
    if (!CanBuildTile(tile, index, mirrored, forced))
        return false;

    tile.Owner().SetParent(&Grid().Owner());
    tile.SetIndex(index);
    tile.SetHidden(_tilesHidden && !IsScenery(tile));
    tile.SetMirrored(mirrored);
    // The status is still the one from before the placement. Moving means that `BeginMove` lifted
    // the tile, and the grid is told where from, so `_originalIndex` may be reset only after this.
    if (tile.GetStatus() == GridTile::Status::Moving)
        Grid().MoveTileFrom(tile, _originalIndex, true);
    else
        Grid().AddTileAt(tile, index, true);
    tile.UpdateTransform();
    if (tile.SpriteRenderer())
        tile.SpriteRenderer()->SetTint(Color::White);
    TileBuiltEvent(tile);

    // A tile carried by the preview gets its new status through the preview, so `_preview` must
    // still be set when a placement by hand arrives here.
    if (_preview && _preview->CloneTile() == &tile)
        _preview->SetStatus(GridTile::Status::Created);
    else
        tile.SetStatus(GridTile::Status::Created);
    return true;
}

bool Builder::BuildAt(const Engine::Template& objectTemplate, GridIndex index, bool mirrored, bool forced) {
    // The GridTile is looked up on an instance, so even a refused placement creates an object.
    // Both ways to fail end in its removal below.
    Engine::Object& instance = objectTemplate.Instantiate(&Grid().Owner());
    auto* tile = instance.Get<GridTile>();
    if (!tile)
        Log::Error("Can't build {} because it has no GridTile component.", objectTemplate.Name());
    else if (BuildAt(*tile, index, mirrored, forced))
        return true;
    // It lasts until the end of the frame, and must not be started or found meanwhile.
    instance.SetActive(false);
    instance.Destroy();
    return false;
}

void Builder::SetTilesHidden(bool hidden) {
    // Asking for the present setting again changes nothing and raises no event.
    if (std::exchange(_tilesHidden, hidden) == hidden)
        return;
    for (const Handle<GridTile>& tile : Grid().Tiles())
        if (!tile->IsRoad() && !IsScenery(*tile))
            tile->SetHidden(hidden);
    _hideOverlayRequest.Set(hidden);
    TilesHiddenChangedEvent();
}

void Builder::OverlayLock::Set(bool locked) {
    // Repeated calls send one request, so enabling and disabling stay paired. Unlocking tolerates
    // a manager that is gone, as it also runs from `OnDestroy`.
    if (std::exchange(_isLocked, locked) == locked)
        return;
    if (locked)
        OverlayManager::Instance()->DisableInteractionRequest(this);
    else if (OverlayManager* overlays = OverlayManager::InstanceIfAvailable())
        overlays->EnableInteractionRequest(this);
}

} // namespace TALMOEngine
