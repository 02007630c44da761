#include "platform/canvas/DamageTracker.h"

#include "base/Hash.h"
#include "platform/canvas/StampCache.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace Platform {
namespace {

/// Small enough that a car on its way redraws little more than itself; smaller cells redraw fewer pixels, but finding
/// and marking them costs more than that saves.
constexpr int CellSize = 12;

/// The cell that holds a pixel this far from the origin.
int CellOf(int pixels) {
    return pixels >= 0 ? pixels / CellSize : -((CellSize - 1 - pixels) / CellSize);
}

} // namespace

bool IsStamped(const Quad& quad, const PixelRect& bounds, PixelSize window) {
    return quad.placement.IsUpright() && (!quad.texture || StampCache::Fits(bounds, window));
}

bool IsMovable(const Quad& quad, const PixelRect& window) {
    return quad.clip.Intersection(window) == window;
}

// A stamped quad is drawn on whole pixels, so a move of less than one changes nothing. A movable one counts as it lies
// from the origin; any other changes with the origin too.
Footprint::Footprint(const Quad& quad, const PixelRect& bounds, const PixelRect& visible, PixelPoint origin,
                     bool isStamped, bool isMovable)
    : visible(visible) {
    const ObjectId texture = quad.texture ? quad.texture->Id() : ObjectId();
    const std::uint64_t colours = Hash::Of(texture, quad.source, quad.tint);
    const Affine& placement = quad.placement;
    const std::uint64_t shape =
        isStamped ? Hash::Of(placement.xAxis.x < 0, placement.yAxis.y < 0) : Hash::Of(quad.PlacementFrom(origin));
    look =
        isMovable ? Hash::Of(colours, shape, bounds.Moved(-origin)) : Hash::Of(colours, shape, bounds, visible, origin);
}

Footprint::Footprint(const Quad& quad, const PixelRect& bounds, const PixelRect& window, PixelPoint origin)
    : Footprint(quad, bounds, bounds.Intersection(quad.clip).Intersection(window), origin,
                IsStamped(quad, bounds, window.Size()), IsMovable(quad, window)) {}

DamageTracker::Grid::Grid(const PixelRect& window, PixelPoint origin)
    : firstColumn(CellOf(window.x - origin.x)), firstRow(CellOf(window.y - origin.y)),
      columns(window.IsEmpty() ? 0 : CellOf(window.Right() - 1 - origin.x) + 1 - firstColumn),
      rows(window.IsEmpty() ? 0 : CellOf(window.Bottom() - 1 - origin.y) + 1 - firstRow) {}

PixelRect DamageTracker::CellArea(int column, int row) const {
    return PixelRect::Of(_size).Intersection(
        {_origin.x + column * CellSize, _origin.y + row * CellSize, CellSize, CellSize});
}

std::array<int, 4> DamageTracker::CellsOf(const PixelRect& area) const {
    return {std::max(CellOf(area.x - _origin.x), _grid.firstColumn),
            std::max(CellOf(area.y - _origin.y), _grid.firstRow),
            std::min(CellOf(area.Right() - 1 - _origin.x) + 1, _grid.firstColumn + _grid.columns),
            std::min(CellOf(area.Bottom() - 1 - _origin.y) + 1, _grid.firstRow + _grid.rows)};
}

std::vector<PixelRect> DamageTracker::Compare(const Frame& frame, std::span<const Quad> quads, PixelPoint origin,
                                              std::span<const PixelRect> alsoChanged) {
    const PixelRect window = PixelRect::Of(frame.size);
    std::vector<Footprint> footprints;
    footprints.reserve(quads.size());
    for (const Quad& quad : quads)
        footprints.emplace_back(quad, quad.Bounds(), window, origin);
    return Compare(frame, footprints, origin, alsoChanged);
}

std::vector<PixelRect> DamageTracker::Compare(const Frame& frame, std::span<const Footprint> quads, PixelPoint origin,
                                              std::span<const PixelRect> alsoChanged) {
    const PixelRect window = PixelRect::Of(frame.size);
    const bool isResized = std::exchange(_size, frame.size) != frame.size;
    const PixelPoint lastOrigin = std::exchange(_origin, origin);
    const Grid before = std::exchange(_grid, Grid(window, origin));
    const bool isNewBackground = std::exchange(_background, frame.background) != frame.background;

    std::swap(_lastQuads, _quadsBefore);
    _lastQuads.clear();
    std::ranges::copy_if(quads, std::back_inserter(_lastQuads),
                         [](const Footprint& quad) { return !quad.visible.IsEmpty(); });
    const std::span<const Footprint> last(_quadsBefore);
    const std::span<const Footprint> now(_lastQuads);

    _hasAllChanged =
        !std::exchange(_hasLast, true) || isResized || isNewBackground ||
        std::ranges::any_of(alsoChanged, [&](const PixelRect& area) { return area.Intersection(window) == window; });
    if (_hasAllChanged)
        return {window};

    // A cell is drawn as before only if all that the window shows of it was shown before, wherever that is now.
    std::vector<std::uint8_t>& changed = _changed;
    changed.assign(_grid.Count(), 0);
    if (origin != lastOrigin) {
        const PixelRect shown = window.Moved(origin - lastOrigin);
        for (int row = _grid.firstRow; row < _grid.firstRow + _grid.rows; ++row) {
            for (int column = _grid.firstColumn; column < _grid.firstColumn + _grid.columns; ++column) {
                const PixelRect area = CellArea(column, row);
                changed[_grid.IndexOf(column, row)] = !before.Contains(column, row) || area.Intersection(shown) != area;
            }
        }
    }
    // The cells are counted from the origin, so a cell keeps its place in the world when the origin moves.
    const auto mark = [&](const PixelRect& area, PixelPoint from) {
        const int left = std::max(CellOf(area.x - from.x), _grid.firstColumn);
        const int top = std::max(CellOf(area.y - from.y), _grid.firstRow);
        const int right = std::min(CellOf(area.Right() - 1 - from.x) + 1, _grid.firstColumn + _grid.columns);
        const int bottom = std::min(CellOf(area.Bottom() - 1 - from.y) + 1, _grid.firstRow + _grid.rows);
        for (int row = top; row < bottom && left < right; ++row)
            std::fill_n(&changed[_grid.IndexOf(left, row)], right - left, 1);
    };
    for (const PixelRect& area : alsoChanged)
        if (const PixelRect inside = area.Intersection(window); !inside.IsEmpty())
            mark(inside, origin);

    // A cell whose quads, in their order, look as they did shows what it showed. So the two lists are walked side by
    // side, and only the quads that one of them lacks change their cells, where they lie and where they lay: most of a
    // frame's quads are those of the last, in the same order, with a few changed, come or gone between them.
    constexpr std::size_t Ahead = 16;
    std::size_t i = 0;
    std::size_t j = 0;
    const auto markLast = [&](std::size_t count) {
        for (const std::size_t end = i + count; i < end; ++i)
            mark(last[i].visible, lastOrigin);
    };
    const auto markNow = [&](std::size_t count) {
        for (const std::size_t end = j + count; j < end; ++j)
            mark(now[j].visible, origin);
    };
    while (i < last.size() && j < now.size()) {
        if (last[i].look == now[j].look) {
            ++i, ++j;
            continue;
        }
        std::size_t gone = 0;
        std::size_t come = 0;
        for (std::size_t k = 1; k <= Ahead && gone == 0 && come == 0; ++k) {
            if (i + k < last.size() && last[i + k].look == now[j].look)
                gone = k;
            else if (j + k < now.size() && now[j + k].look == last[i].look)
                come = k;
        }
        if (gone > 0) {
            markLast(gone);
        } else if (come > 0) {
            markNow(come);
        } else {
            markLast(1);
            markNow(1);
        }
    }
    markLast(last.size() - i);
    markNow(now.size() - j);
    CountChanges(changed);

    // A run of changed cells joins the area right above it where that is as wide: such an area ended in the row
    // before, at the same column.
    std::vector<PixelRect> areas;
    const auto columns = static_cast<std::size_t>(_grid.columns);
    std::vector<std::size_t> above(columns, areas.max_size());
    std::vector<std::size_t> here(columns);
    bool isAboveEmpty = true;
    for (int row = _grid.firstRow; row < _grid.firstRow + _grid.rows; ++row) {
        const std::uint8_t* cells = &changed[_grid.IndexOf(_grid.firstColumn, row)];
        if (std::find(cells, cells + columns, 1) == cells + columns) {
            if (!std::exchange(isAboveEmpty, true))
                std::ranges::fill(above, areas.max_size());
            continue;
        }
        isAboveEmpty = false;
        std::ranges::fill(here, areas.max_size());
        for (int column = _grid.firstColumn; column < _grid.firstColumn + _grid.columns; ++column) {
            const int first = column;
            while (column < _grid.firstColumn + _grid.columns && changed[_grid.IndexOf(column, row)])
                ++column;
            if (column == first)
                continue;
            const PixelRect start = CellArea(first, row);
            const PixelRect run{start.x, start.y, CellArea(column - 1, row).Right() - start.x, start.height};
            const auto at = static_cast<std::size_t>(first - _grid.firstColumn);
            if (above[at] < areas.size() && areas[above[at]].width == run.width) {
                areas[above[at]].height += run.height;
                here[at] = above[at];
            } else {
                here[at] = areas.size();
                areas.push_back(run);
            }
        }
        std::swap(above, here);
    }
    return areas;
}

void DamageTracker::CountChanges(const std::vector<std::uint8_t>& changed) {
    const auto columns = static_cast<std::size_t>(_grid.columns);
    _changedAbove.assign((columns + 1) * static_cast<std::size_t>(_grid.rows + 1), 0);
    for (std::size_t row = 0; row < static_cast<std::size_t>(_grid.rows); ++row) {
        const std::uint8_t* cells = &changed[row * columns];
        const int* above = &_changedAbove[row * (columns + 1)];
        int* here = &_changedAbove[(row + 1) * (columns + 1)];
        int inRow = 0;
        for (std::size_t column = 0; column < columns; ++column) {
            inRow += cells[column];
            here[column + 1] = above[column + 1] + inRow;
        }
    }
}

bool DamageTracker::Touches(const PixelRect& area) const {
    if (_hasAllChanged)
        return true;
    const PixelRect inside = area.Intersection(PixelRect::Of(_size));
    if (inside.IsEmpty())
        return false;
    const auto [left, top, right, bottom] = CellsOf(inside);
    const auto corner = [&](int column, int row) {
        return _changedAbove[static_cast<std::size_t>((row - _grid.firstRow) * (_grid.columns + 1) + column -
                                                      _grid.firstColumn)];
    };
    return corner(right, bottom) - corner(left, bottom) - corner(right, top) + corner(left, top) > 0;
}

} // namespace Platform
