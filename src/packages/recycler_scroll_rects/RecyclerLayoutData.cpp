/*
 * Places elements of differing sizes in a grid and works out the size of the scrolled content
 * around them. `CalculateLayout` goes over the sizes twice: first to grow every column and row to
 * its largest element, then, once the tracks have been arranged, to turn each cell into a
 * rectangle. Both passes must map an index to the same cell. Tracks are measured from the top
 * left, while the resulting rectangles are relative to the content's anchor with y pointing up;
 * the position methods convert them to a corner of the content.
 */
#include "packages/recycler_scroll_rects/RecyclerLayoutData.h"

namespace RecyclerScrollRects {
namespace {

using Engine::UI::Anchor;
using Enums::LayoutDirection;
using Enums::ScrollDirection;

/// With a positive size.
Rect Normalized(const Rect& rect) {
    // A rectangle at x 10 with width -4 becomes one at x 6 with width 4.
    return {std::min(rect.x, rect.XMax()), std::min(rect.y, rect.YMax()), std::abs(rect.width), std::abs(rect.height)};
}

/// The columns or the rows of a grid, counted from its left or its top edge.
class Tracks {
public:
    explicit Tracks(int count) : _tracks(static_cast<std::size_t>(count)) {}

    void MakeRoom(int index, float size) { At(index).size = std::max(At(index).size, size); }

    /// Sets the tracks side by side, and gives their length with the padding.
    float Arrange(float before, float spacing, float after) {
        // Sizes 10 and 20 with padding 5 and 3 and spacing 2 start at 5 and 17, and the length is
        // 39 - 2 + 3 = 40. The subtraction drops the spacing after the last track, so there must
        // be at least one track.
        float position = before;
        for (Track& track : _tracks)
            track.start = std::exchange(position, position + track.size + spacing);
        return position - spacing + after;
    }

    // `CalculateLayout` unpacks a track by position, so the order of the fields matters.
    struct Track {
        float start = 0;
        float size = 0;
    };
    Track& At(int index) { return _tracks[static_cast<std::size_t>(index)]; }

private:
    std::vector<Track> _tracks;
};

} // namespace

bool RecyclerLayoutElement::IsVisible(const Rect& viewportRect) const {
    return Normalized(elementRect).Overlaps(Normalized(viewportRect));
}

Vector2 RecyclerLayoutData::GetPositionRelativeToContentBottomLeft(const RecyclerLayoutElement& element) const {
    // `size * anchor` is the anchor's distance from the bottom left corner, which moves the
    // anchor-relative rectangle to that corner.
    return size * anchor + element.elementRect.Min();
}

Vector2 RecyclerLayoutData::GetPositionRelativeToContentTopLeft(const RecyclerLayoutElement& element) const {
    const Vector2 position = GetPositionRelativeToContentBottomLeft(element);
    // Measures from the content's top to the element's top: in a height of 100, an element at 70
    // that is 20 high gives 10.
    return {position.x, size.y - position.y - element.elementRect.height};
}

namespace Utilities {

Vector2 TextAnchorToAnchor(Anchor alignment) {
    return PointOf(alignment);
}

Vector2 GetHorizontalContentAnchor(Anchor alignment) {
    return {0, PointOf(alignment).y};
}

// Content that scrolls vertically is pinned to the top, so the alignment decides only x. The
// horizontal case pins the left edge and keeps y.
Vector2 GetVerticalContentAnchor(Anchor alignment) {
    return {PointOf(alignment).x, 1};
}

} // namespace Utilities

namespace RecyclerScrollRectLayoutUtility {

RecyclerLayoutData CalculateLayout(std::span<const Vector2> elementSizes, const RecyclerSettings& settings) {
    if (elementSizes.empty())
        return {};
    // At least one cell per line, because `GetGridSize` divides by this number.
    const Cells grid =
        GetGridSize(settings.scrollDirection, static_cast<int>(elementSizes.size()), std::max(settings.columns, 1));
    Tracks columns(grid.column);
    Tracks rows(grid.row);
    for (int index = 0; const Vector2 size : elementSizes) {
        const Cells cell = GetIndex(settings.layoutDirection, index++, grid);
        columns.MakeRoom(cell.column, size.x);
        rows.MakeRoom(cell.row, size.y);
    }

    const Engine::Margins& padding = settings.padding;
    RecyclerLayoutData data{{columns.Arrange(padding.left, settings.spacing.x, padding.right),
                             rows.Arrange(padding.top, settings.spacing.y, padding.bottom)},
                            GetContentAnchor(settings.scrollDirection, settings.contentAlignment)};
    const Vector2 corner = GetContentOffset(data.anchor, data.size);
    for (int index = 0; const Vector2 size : elementSizes) {
        const Cells cell = GetIndex(settings.layoutDirection, index++, grid);
        const auto [left, width] = columns.At(cell.column);
        const auto [top, height] = rows.At(cell.row);
        // The rectangle starts at its bottom edge, hence the cell's height is taken off as well as
        // its distance from the top.
        const Rect cellRect{corner.x + left, corner.y - top - height, width, height};
        data.layoutElements.push_back(
            {settings.forceExpand ? cellRect : AlignElementInCell(settings.elementAlignment, cellRect, size),
             cellRect});
    }
    return data;
}

Cells GetGridSize(ScrollDirection direction, int elementCount, int cells) {
    // Rounds up: 7 elements in lines of 3 need 9 / 3 = 3 lines. The grid thus has room for every
    // element, which keeps the cells from `GetIndex` within the tracks.
    const int lines = (elementCount + cells - 1) / cells;
    return direction == ScrollDirection::Vertical ? Cells{cells, lines} : Cells{lines, cells};
}

// In a grid of 3 columns and 2 rows, index 3 lands in column 1, row 1 when filling top to bottom,
// and in column 0, row 1 otherwise.
Cells GetIndex(LayoutDirection direction, int index, Cells gridSize) {
    return direction == LayoutDirection::TopToBottom ? Cells{index / gridSize.row, index % gridSize.row}
                                                     : Cells{index % gridSize.column, index / gridSize.column};
}

Rect AlignElementInCell(Anchor alignment, const Rect& cell, Vector2 elementSize) {
    // The alignment point shares out the spare space: a width of 40 in a cell of 100 with point
    // 0.5 starts 30 in from the left.
    const Vector2 corner = cell.Min() + (cell.Size() - elementSize) * PointOf(alignment);
    return {corner.x, corner.y, elementSize.x, elementSize.y};
}

Vector2 GetContentAnchor(ScrollDirection direction, Anchor contentAlignment) {
    return direction == ScrollDirection::Vertical ? Utilities::GetVerticalContentAnchor(contentAlignment)
                                                  : Utilities::GetHorizontalContentAnchor(contentAlignment);
}

// Gives the content's top left corner as seen from its anchor: for anchor (0.5, 1) and size 200 by
// 300 that is (-100, 0).
Vector2 GetContentOffset(Vector2 contentAnchor, Vector2 contentSize) {
    return contentSize * Vector2(-contentAnchor.x, 1 - contentAnchor.y);
}

} // namespace RecyclerScrollRectLayoutUtility
} // namespace RecyclerScrollRects
