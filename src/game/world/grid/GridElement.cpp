/*
 * Keeps one cell's state on behalf of its grid: it works out where the cell lies, passes changes
 * of tint on to the grid's overlay, and counts how many of its corners fall within the island's
 * bounds.
 */
#include "game/world/grid/GridElement.h"

#include "game/world/IsometricIsland.h"
#include "game/world/grid/GridOverlay.h"
#include "game/world/grid/IsometricGrid.h"

namespace TALMOEngine {

GridElement::GridElement(IsometricGrid& grid, GridIndex index, KVBEnums::SurfaceType type)
    : _grid(&grid), _index(index), _type(type) {
    CalculateVisibility();
}

Vector2 GridElement::Origin() const {
    // An index is the point of its cell's top corner, so the bottom corner is one further along
    // both axes.
    return _grid->GetPositionForGridIndex({_index.u + 1, _index.v + 1});
}

void GridElement::SetTile(GridTile* tile) {
    _tile = tile;
}

void GridElement::SetColor(Color color) {
    // The tint is kept even without an overlay, and an unchanged one does not trouble it.
    if (std::exchange(_color, color) != color && _grid->Overlay())
        _grid->Overlay()->SetColor(_index, color);
}

void GridElement::CalculateVisibility() {
    const Rect& bounds = _grid->Island().IslandBounds();
    _visibleCorners = 0;
    // Borrows a 2x2 footprint to list the corners: cell (3,5) gives (4,6), (3,6), (4,5) and (3,5).
    for (const GridIndex corner : Footprint({_index.u + 1, _index.v + 1}, {2, 2})) {
        const Vector3 point = _grid->GetWorldPositionForGridIndex(corner);
        // Unlike for `Rect::Contains`, all four edges count as inside.
        if (point.x >= bounds.x && point.x <= bounds.XMax() && point.y >= bounds.y && point.y <= bounds.YMax())
            ++_visibleCorners;
    }
}

} // namespace TALMOEngine
