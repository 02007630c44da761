#pragma once

#include "base/geometry/Vector.h"
#include "game/content/SurfaceType.h"

#include <string>
#include <string_view>
#include <vector>

namespace Content {

/// Width and height of a cell's diamond in world units.
inline constexpr Vector2 CellSize{100, 50};

/// Where a grid point lies in the world; every island's grid has its top corner at the origin.
constexpr Vector2 PositionOf(float u, float v) {
    return {(u - v) * CellSize.x / 2, -(u + v) * CellSize.y / 2};
}

/// The index of a cell or a block, or a size in cells.
struct Cell {
    int u = 0;
    int v = 0;

    friend bool operator==(Cell, Cell) = default;
};

/// An island's ground, drawn as one character a cell and one line for each v:
///
///     .  sea and shore    ~  water to build on    g grass   b beach    d desert   j jungle
///                                                 r rock    s soil     c canyon   w snow
///
/// A capital letter is ground that looks the same but can never be built on, as under a volcano.
class CellMap {
public:
    /// Throws `ContentError` for an unknown character or lines of unequal length.
    static CellMap Parse(std::string_view text, const std::string& file);

    Cell Size() const { return _size; }
    bool Contains(Cell cell) const { return cell.u >= 0 && cell.v >= 0 && cell.u < _size.u && cell.v < _size.v; }
    /// What can be built there; `None` outside the map.
    KVBEnums::SurfaceType SurfaceAt(Cell cell) const;
    /// What the cell looks like, whether or not it can be built on.
    KVBEnums::SurfaceType GroundAt(Cell cell) const;

    /// The form that the grid reads: a line for each v, with the surfaces' numbers between tabs.
    std::string ElementTypes() const;

private:
    char MarkAt(Cell cell) const { return Contains(cell) ? _marks[cell.v * _size.u + cell.u] : '.'; }

    Cell _size;
    std::string _marks;
};

} // namespace Content
