// Placing and moving a building by hand.

#include "game/world/buildings/Builder.h"

#include "engine/render/Camera.h"
#include "game/city/expansions/GridColorManager.h"
#include "game/world/IsometricIsland.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/Destroyer.h"
#include "game/world/buildings/PreviewBuilding.h"
#include "game/world/input/IslandInput.h"

namespace TALMOEngine {

GridTile* Builder::CurrentTile() const {
    return _preview ? &_preview->Tile() : nullptr;
}

Building* Builder::CurrentBuilding() const {
    return _preview && _preview->Clone() ? _preview->Clone()->Get<Building>() : nullptr;
}

void Builder::BeginBuild(const Engine::Template& objectTemplate) {
    if (IsBuilding()) {
        Log::Warning("Can't begin building because this Builder is already building.");
        return;
    }
    // The preview must exist before a spot is sought, because the search tests the preview's own
    // tile and mirroring.
    CreatePreview(objectTemplate.Instantiate(&Grid().Owner()), true);
    GridIndex start = Grid().ConvertIslandCoordinateToGridIndex(_island->IslandCamera().Owner().Position().XY(), false);
    // The camera may look at a point outside the grid; the search then starts from the middle,
    // which is cell 10, 15 on a grid of 20 by 30.
    if (start.IsInvalid())
        start = {Grid().Size().u / 2, Grid().Size().v / 2};
    ShowPreviewAt(FindNearestSpot(start));
}

void Builder::BeginMove(Engine::Object& building) {
    if (IsBuilding()) {
        Log::Warning("Can't moving building because this Builder is already building.");
        return;
    }
    auto& tile = building.Require<GridTile>();
    // Here the preview is given the building itself, not a new instance as in `BeginBuild`, so
    // cancelling has to put it back.
    CreatePreview(building, false);
    Grid().LiftTile(tile);
    // Kept until the move ends: `BuildAt` tells the grid which spot the tile left, and
    // `CancelBuild` returns the building there.
    _originalIndex = tile.Index();
    ShowPreviewAt(_originalIndex);
}

void Builder::CreatePreview(Engine::Object& clone, bool newBuilding) {
    _usingOverlayRequest.Set(true);
    _preview = _previewBuildingTemplate.Instantiate<PreviewBuilding>(&Grid().Owner());
    _preview->Init(clone, newBuilding);
}

void Builder::ShowPreviewAt(GridIndex index) {
    _preview->UpdatePosition(index, {}, CanPreviewStandAt(index), false);
    if (IslandInput* input = _island->Input())
        input->CenterViewOn(CurrentTile()->Owner(), true);
    if (auto* colors = _island->Owner().GetInChildren<GridColorManager>())
        colors->ShowBuildableTiles(CurrentTile()->RequiredGridType());
}

// Asks unforced, so trying out a spot never destroys anything. The mirroring is the one that the
// building will end up with.
bool Builder::CanPreviewStandAt(GridIndex index) {
    return CanBuildTile(_preview->Tile(), index, _preview->EndsUpMirrored(), false);
}

// Searches ever wider squares, and takes the nearest spot on the first that has one; `start` if none has.
GridIndex Builder::FindNearestSpot(GridIndex start) {
    if (CanPreviewStandAt(start))
        return start;
    // No cell of the grid is this many steps away from a start inside it, so the loop covers the
    // whole grid. On 20 by 30 the reach is 50, and the first limit for a squared distance is 2500.
    const int reach = Grid().Size().u + Grid().Size().v;
    GridIndex best = start;
    int bestDistance = reach * reach;
    const auto consider = [&](int du, int dv) {
        const GridIndex candidate(start.u + du, start.v + dv);
        // The cheap distance test spares a check of the ground for spots that can't win. On the
        // square of radius 2, a corner at 4 + 4 = 8 gives way to a straight neighbour at 4.
        // Candidates off the grid fail the bounds check in `CanBuildTile`.
        if (du * du + dv * dv < bestDistance && CanPreviewStandAt(candidate)) {
            best = candidate;
            bestDistance = du * du + dv * dv;
        }
    };
    for (int radius = 1; radius < reach && best == start; ++radius) {
        for (int du = -radius; du <= radius; ++du) {
            consider(du, -radius);
            consider(du, radius);
        }
        // The corners were covered by the loop above, so this one leaves them out. At radius 1 the
        // loops visit 6 and 2 cells, at radius 2 they visit 10 and 6.
        for (int dv = 1 - radius; dv < radius; ++dv) {
            consider(-radius, dv);
            consider(radius, dv);
        }
    }
    return best;
}

bool Builder::TakesOrders() const {
    // Once finishing has begun the spot is fixed, so dragging, flipping and a second confirmation
    // are all turned away here.
    return _preview && _preview->Clone() && !_preview->IsFinishing();
}

void Builder::UpdatePosition(Vector2 position, bool moving) {
    if (!TakesOrders())
        return;
    const GridIndex index = Grid().ConvertIslandCoordinateToGridIndex(position, true);
    // The preview gets the cell and also what is left between that cell's position and the finger.
    const Vector2 offset = position - Grid().GetWorldPositionForGridIndex(index).XY();
    _preview->UpdatePosition(index, offset, CanPreviewStandAt(index), moving);
}

void Builder::UpdateMirrored(bool mirrored) {
    if (TakesOrders())
        _preview->UpdateMirrored(mirrored);
}

bool Builder::CanBuild() {
    return TakesOrders() && CanPreviewStandAt(_preview->Tile().Index());
}

GridTile* Builder::FinishBuild(FinishedCallback onAnimationFinished) {
    if (!TakesOrders())
        return nullptr;
    // The overlays and ground colours are released as the animation starts, while `IsBuilding`
    // stays true until the callback below has run.
    EndPlacing();
    return &_preview->FinishBuild(Bind(this, [this, onAnimationFinished](GridTile& tile) {
        // Placing comes before the two resets, since `BuildAt` still compares the tile with the
        // preview's and reads `_originalIndex` for a move.
        PlaceOrDestroy(tile, tile.Index(), "[FinishBuild] Can't place preview building back at the given index!");
        _preview = nullptr;
        _originalIndex = GridIndex::Invalid;
        onAnimationFinished(tile);
    }));
}

void Builder::CancelBuild() {
    // A preview that is finishing is left alone, because its callback will place the tile. Unlike
    // `TakesOrders`, this lets a preview without a clone be cancelled.
    if (!_preview || _preview->IsFinishing())
        return;
    // Only a moved building has a spot to return to. It goes back while `_preview` and
    // `_originalIndex` are still set, as `BuildAt` uses both.
    if (_preview->Clone() && _preview->GetStatus() == GridTile::Status::Moving)
        PlaceOrDestroy(_preview->CancelMove(), _originalIndex,
                       "[CancelBuild] Can't place preview building back at its original index!");
    // The member is emptied before the call, so `IsBuilding` is already false while the preview
    // cancels itself.
    std::exchange(_preview, nullptr)->CancelBuild();
    _originalIndex = GridIndex::Invalid;
    EndPlacing();
}

void Builder::EndPlacing() {
    _usingOverlayRequest.Set(false);
    if (auto* colors = _island->Owner().GetInChildren<GridColorManager>())
        colors->HideBuildableTiles();
}

void Builder::PlaceOrDestroy(GridTile& tile, GridIndex index, std::string_view warning) {
    // The ground is checked again at this moment, and unforced, so a building never clears others
    // away. If it is refused it is destroyed, because it has no spot on the grid.
    if (BuildAt(tile, index, tile.Mirrored(), false))
        return;
    Log::Warning(warning);
    _island->Destroyer().DestroyTile(&tile);
}

} // namespace TALMOEngine
