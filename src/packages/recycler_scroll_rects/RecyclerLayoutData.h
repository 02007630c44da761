#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Anchor.h"

#include <span>

// The arithmetic of a recycling scroll view. It knows an element by its index and its size alone, so it is compiled
// once for every kind of list. Rectangles are measured from the content's pivot, with y up.

namespace RecyclerScrollRects {

namespace Enums {

/// The axis along which the grid grows.
enum class ScrollDirection { Horizontal, Vertical };
/// Whether elements fill a column and then the next, or a row and then the next.
enum class LayoutDirection { TopToBottom, LeftToRight };

} // namespace Enums

struct RecyclerSettings {
    Enums::ScrollDirection scrollDirection = Enums::ScrollDirection::Horizontal;
    Enums::LayoutDirection layoutDirection = Enums::LayoutDirection::TopToBottom;
    /// Where the content sits in a viewport that is larger.
    Engine::UI::Anchor contentAlignment = Engine::UI::Anchor::MiddleCenter;
    /// The cells across the direction of scrolling.
    int columns = 1;
    Engine::Margins padding;
    Vector2 spacing;
    /// Where an element sits in a cell that is larger, unless it is made to fill it.
    Engine::UI::Anchor elementAlignment = Engine::UI::Anchor::MiddleCenter;
    bool forceExpand = false;
};

struct RecyclerLayoutElement {
    Rect elementRect;
    Rect cellRect;

    /// Touching is not enough.
    bool IsVisible(const Rect& viewportRect) const;
};

struct RecyclerLayoutData {
    Vector2 size;
    /// The content's anchor and pivot.
    Vector2 anchor;
    /// In the order of the elements.
    std::vector<RecyclerLayoutElement> layoutElements;

    Vector2 GetPositionRelativeToContentBottomLeft(const RecyclerLayoutElement& element) const;
    /// Of the element's top left corner, measured right and down.
    Vector2 GetPositionRelativeToContentTopLeft(const RecyclerLayoutElement& element) const;
};

/// A count or a position in a grid.
struct Cells {
    int column;
    int row;

    friend bool operator==(Cells, Cells) = default;
};

namespace Utilities {

Vector2 TextAnchorToAnchor(Engine::UI::Anchor alignment);
Vector2 GetHorizontalContentAnchor(Engine::UI::Anchor alignment);
Vector2 GetVerticalContentAnchor(Engine::UI::Anchor alignment);

} // namespace Utilities

namespace RecyclerScrollRectLayoutUtility {

/// Each column and each row is as large as its largest element.
RecyclerLayoutData CalculateLayout(std::span<const Vector2> elementSizes, const RecyclerSettings& settings);

Cells GetGridSize(Enums::ScrollDirection direction, int elementCount, int cells);
Cells GetIndex(Enums::LayoutDirection direction, int index, Cells gridSize);
Rect AlignElementInCell(Engine::UI::Anchor alignment, const Rect& cell, Vector2 elementSize);
Vector2 GetContentAnchor(Enums::ScrollDirection direction, Engine::UI::Anchor contentAlignment);
/// From the content's pivot to its top left corner.
Vector2 GetContentOffset(Vector2 contentAnchor, Vector2 contentSize);

} // namespace RecyclerScrollRectLayoutUtility
} // namespace RecyclerScrollRects
