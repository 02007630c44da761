#pragma once

#include "game/interface/layout/CellGridLayoutGroup.h"

namespace KVB {

/// A grid that fills row by row, and moves a last row that is not full a little towards the middle.
class FlowGridLayoutGroup final : public CellGridLayoutGroup {
public:
    using ConstraintType = GridConstraint;

    explicit FlowGridLayoutGroup(const GridShape& shape = {}) : CellGridLayoutGroup(shape) {}

    void Arrange(Engine::UI::Axis axis) override;

private:
    int CellCount() const override { return static_cast<int>(LayoutChildren().size()); }
};

} // namespace KVB
