#pragma once

#include "base/Color.h"
#include "base/Handle.h"
#include "base/geometry/Vector.h"
#include "game/content/SurfaceType.h"
#include "game/world/grid/GridIndex.h"

namespace TALMOEngine {

class GridTile;
class IsometricGrid;

/// One cell of an island's grid.
class GridElement {
public:
    GridElement(IsometricGrid& grid, GridIndex index, KVBEnums::SurfaceType type);

    IsometricGrid& Grid() const { return *_grid; }
    GridIndex Index() const { return _index; }
    KVBEnums::SurfaceType Type() const { return _type; }
    /// Its bottom corner, relative to the grid.
    Vector2 Origin() const;

    /// What covers it, if anything. The grid's tile operations keep this.
    GridTile* Tile() const { return _tile.Get(); }
    void SetTile(GridTile* tile);

    /// Whether its land has been bought.
    bool Unlocked() const { return _unlocked; }
    void SetUnlocked(bool unlocked) { _unlocked = unlocked; }

    /// Its tint on the grid's overlay.
    Color GetColor() const { return _color; }
    void SetColor(Color color);

    /// Whether any, or all, of its corners lie within the island's bounds.
    bool IsVisible() const { return _visibleCorners > 0; }
    bool IsFullyVisible() const { return _visibleCorners == 4; }
    void CalculateVisibility();

private:
    IsometricGrid* _grid;
    GridIndex _index;
    KVBEnums::SurfaceType _type;
    Color _color = Color::Clear;
    Handle<GridTile> _tile;
    int _visibleCorners = 0;
    bool _unlocked = false;
};

} // namespace TALMOEngine
