/*
 * Does the arithmetic that grids of equal cells share: the size to request, the start of the first
 * cell and the place of any other. A derived group supplies `CellCount`, and its `Arrange` passes
 * the result of `Origin` on to `PlaceInCell`.
 */
#include "game/interface/layout/CellGridLayoutGroup.h"

namespace KVB {
namespace {

using namespace Engine::UI;

// Rounds up, so 7 cells at 3 per line need 3 lines. `perLine` must not be 0.
int LinesFor(int count, int perLine) {
    return (count + perLine - 1) / perLine;
}

} // namespace

CellGridLayoutGroup::CellGridLayoutGroup(const GridShape& shape) : _shape(shape) {
    _shape.constraintCount = std::max(shape.constraintCount, 1);
}

SizeRequest CellGridLayoutGroup::Calculate(Axis axis) const {
    // Without cells `LengthOf` returns minus one spacing, hence the floor at 0.
    const float size = std::max(TotalPadding(axis) + LengthOf(CellsAlong(axis), axis), 0.0f);
    return {.min = size, .preferred = size};
}

int CellGridLayoutGroup::CellsAlong(Axis axis) const {
    const bool isFixed = (axis == Axis::X) == (_shape.constraint == GridConstraint::FixedColumnCount);
    return isFixed ? _shape.constraintCount : LinesFor(CellCount(), _shape.constraintCount);
}

Vector2 CellGridLayoutGroup::Origin(int count, Axis lineAxis) const {
    const int perLine = std::max(CellsAlong(lineAxis), 1);
    Vector2 origin;
    for (const Axis axis : BothAxes) {
        // Counts just the cells in use: 2 children in a grid of 4 columns are aligned as a block
        // of 2.
        const int used = Math::Clamp(CellsAlong(axis), 1, axis == lineAxis ? count : LinesFor(count, perLine));
        Along(origin, axis) = StartOffset(axis, LengthOf(used, axis));
    }
    return origin;
}

void CellGridLayoutGroup::PlaceInCell(RectTransform& child, Axis axis, Vector2 origin, Vector2 cell) const {
    child.Place(axis, Along(origin, axis) + Pitch(axis) * Along(cell, axis), Along(_shape.cellSize, axis));
}

float CellGridLayoutGroup::LengthOf(int cells, Axis axis) const {
    // There is one gap fewer than cells: 3 cells of 100 with a spacing of 10 take 320.
    return Pitch(axis) * static_cast<float>(cells) - Along(_shape.spacing, axis);
}

} // namespace KVB
