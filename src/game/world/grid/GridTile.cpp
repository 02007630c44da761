/*
 * Ties an object to its place on a grid. Index, size and mirroring are plain state that can be set
 * in any order; UpdateTransform then turns them into drawing order, position and scale, and
 * announces it. Changes of status and of hiding are sent to the listeners on the same object,
 * while layer, greyscale and tint go to the tile's own renderer, if it has one, and on to its
 * children.
 */
#include "game/world/grid/GridTile.h"

#include "base/Errors.h"
#include "engine/scene/Collider.h"
#include "game/world/grid/IsometricGrid.h"
#include "game/world/roads/Road.h"

namespace TALMOEngine {

void GridTile::OnCreate() {
    if (Size().u <= 0 || Size().v <= 0)
        throw ArgumentError(
            fmt::format("A tile's grid sizes must be larger than 0. ({})", Size().u <= 0 ? "gridSizeU" : "gridSizeV"));
}

void GridTile::SetStatus(Status status) {
    // Sent only on a real change, and after it, so a listener reads the new status from the tile
    // and gets the old one as argument.
    if (const Status oldStatus = std::exchange(_status, status); oldStatus != status)
        Owner().Send(&IGridTileListener::OnGridTileStatusChanged, oldStatus);
}

void GridTile::SetHidden(bool hidden) {
    // For a tile that may not hide, a request to hide counts as one to show.
    hidden = hidden && CanHide();
    if (std::exchange(_hidden, hidden) == hidden)
        return;
    if (auto* renderer = Owner().Get<Engine::Renderer>())
        renderer->SetEnabled(!hidden);
    if (auto* collider = Owner().Get<Engine::Collider>())
        collider->SetEnabled(!hidden);
    Owner().Send(&IGridTileListener::OnGridTileHiddenChanged);
    TilesHiddenChangedEvent();
}

void GridTile::CopyPlacementFrom(const GridTile& other) {
    _settings.size = other.Size();
    _settings.canMirror = other.CanMirror();
    _settings.canHide = other.CanHide();
    _settings.requiredGridType = other.RequiredGridType();
    _index = other._index;
}

bool GridTile::IsRoad() const {
    return Owner().Get<Road>() != nullptr;
}

GridPoint GridTile::Middle() const {
    const GridSize size = CurrentSize();
    // The anchor's bottom corner less half the footprint as it now stands. Anchor (5,7) with size
    // 3x2 gives (6,8) - (1.5,1) = (4.5,7).
    return GridPoint(GridIndex(_index.u + 1, _index.v + 1)) - GridPoint(GridIndex(size.u, size.v)).Times(0.5f);
}

IsometricGrid* GridTile::Grid() const {
    return Owner().GetInParents<IsometricGrid>();
}

GridElement* GridTile::Element() const {
    IsometricGrid* grid = Grid();
    // The bounds are checked first because a tile that has not been placed still has the invalid
    // index (-1,-1).
    return grid && grid->IsWithinBounds(_index) ? &(*grid)[_index] : nullptr;
}

int GridTile::SortingOrder() const {
    // Cells further down the screen get higher orders, in steps of 10 that leave room for offsets
    // between them. Index (5,7) with size 2x2 gives (5 + 7 - 2) * 10 + 1 = 101.
    return (_settings.fixedOrder ? 0 : GetSortingOrder(_index, Size())) + 1 + _settings.orderOffset;
}

void GridTile::UpdateSortingOrder() {
    if (SpriteRenderer())
        SpriteRenderer()->SetSortingOrder(SortingOrder());
    for (const auto& child : _settings.children)
        child->UpdateSortingOrder(SortingOrder());
}

void GridTile::UpdateTransform() {
    UpdateSortingOrder();
    // Off the grid the object keeps its position, but order, scale and event still follow.
    if (const GridElement* element = Element())
        Owner().SetLocalPosition(element->Origin() + Offset());
    Owner().SetLocalScale({_mirrored ? -1.0f : 1.0f, 1});
    // Comes last, so that subscribers find the order, position and scale already set.
    DidUpdateTransformEvent(*this);
}

void GridTile::SetSortingLayerOverride(int layer) {
    if (SpriteRenderer())
        _layerOverride.Set(*SpriteRenderer(), layer);
    for (const auto& child : _settings.children)
        child->SetSortingLayerOverride(layer);
}

void GridTile::ClearSortingLayerOverride() {
    if (SpriteRenderer())
        _layerOverride.Clear(*SpriteRenderer());
    for (const auto& child : _settings.children)
        child->ClearSortingLayerOverride();
}

void GridTile::SetGreyscale(bool greyscale) {
    if (SpriteRenderer())
        SpriteRenderer()->SetGreyscale(greyscale);
    for (const auto& child : _settings.children)
        child->SetGreyscale(greyscale);
}

void GridTile::SetColor(Color color) {
    if (SpriteRenderer())
        SpriteRenderer()->SetTint(color);
    for (const auto& child : _settings.children)
        child->SetColor(color);
}

} // namespace TALMOEngine
