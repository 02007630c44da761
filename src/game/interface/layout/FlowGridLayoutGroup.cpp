#include "game/interface/layout/FlowGridLayoutGroup.h"

namespace KVB {

using namespace Engine::UI;

void FlowGridLayoutGroup::Arrange(Axis axis) {
    const std::vector<RectTransform*> children = LayoutChildren();
    const int count = static_cast<int>(children.size());
    const int columns = std::min(CellsAlong(Axis::X), count);
    const Vector2 origin = Origin(count, Axis::X);
    for (int index = 0; RectTransform * child : children) {
        const auto [row, column] = std::div(index++, columns);
        const int inRow = count - row * columns;
        // The shift is the filled share of the row, as a fraction of one cell.
        const float shift = inRow < columns ? static_cast<float>(inRow) / static_cast<float>(columns) : 0;
        PlaceInCell(*child, axis, origin, {static_cast<float>(column) + shift, static_cast<float>(row)});
    }
}

} // namespace KVB
