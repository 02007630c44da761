#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace KVB {

/// Which of a grid's two counts is given. The grid grows along the other.
enum class GridConstraint { FixedColumnCount, FixedRowCount };

struct GridShape {
    Vector2 cellSize{100, 100};
    Vector2 spacing;
    GridConstraint constraint = GridConstraint::FixedColumnCount;
    int constraintCount = 2;
};

/// Base of the groups that put their children into a grid of equal cells.
class CellGridLayoutGroup : public Engine::UI::LayoutGroup {
public:
    Vector2 CellSize() const { return _shape.cellSize; }
    void SetCellSize(Vector2 size) { SetLayoutProperty(_shape.cellSize, size); }
    Vector2 Spacing() const { return _shape.spacing; }
    void SetSpacing(Vector2 spacing) { SetLayoutProperty(_shape.spacing, spacing); }
    GridConstraint Constraint() const { return _shape.constraint; }
    void SetConstraint(GridConstraint constraint) { SetLayoutProperty(_shape.constraint, constraint); }
    int ConstraintCount() const { return _shape.constraintCount; }
    void SetConstraintCount(int count) { SetLayoutProperty(_shape.constraintCount, std::max(count, 1)); }

protected:
    explicit CellGridLayoutGroup(const GridShape& shape);

    /// How many cells the grid has to make room for.
    virtual int CellCount() const = 0;

    Engine::UI::SizeRequest Calculate(Engine::UI::Axis axis) const final;

    /// The columns or the rows of the whole grid.
    int CellsAlong(Engine::UI::Axis axis) const;
    /// From one cell to the next.
    float Pitch(Engine::UI::Axis axis) const { return Along(_shape.cellSize + _shape.spacing, axis); }
    /// Where the first cell begins when `count` cells fill the grid line by line, each line running along `lineAxis`.
    Vector2 Origin(int count, Engine::UI::Axis lineAxis) const;
    /// `cell` is a column and a row, and need not be whole.
    void PlaceInCell(Engine::UI::RectTransform& child, Engine::UI::Axis axis, Vector2 origin, Vector2 cell) const;

private:
    float LengthOf(int cells, Engine::UI::Axis axis) const;

    GridShape _shape;
};

} // namespace KVB
