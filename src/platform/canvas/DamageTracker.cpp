#include "platform/canvas/DamageTracker.h"

#include "base/Hash.h"
#include "platform/canvas/StampCache.h"

#include <utility>

namespace Platform {
namespace {

/// Small enough that a car on its way redraws little more than itself.
constexpr int CellSize = 16;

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
    const PixelPoint moved = origin - std::exchange(_origin, origin);
    const Grid before = std::exchange(_grid, Grid(window, origin));
    const bool isSameGrid = !isResized && moved == PixelPoint{};
    if (!isSameGrid || std::exchange(_keptBackground, frame.background) != frame.background)
        _keptHashes.clear();

    // The leading quads, the ground under everything, seldom change. The cells' hashes after as many of them as were
    // the same in the last call are kept, and taken up again while those stay the same: what is kept always holds for
    // the last call's quads.
    const auto same = static_cast<std::size_t>(std::ranges::mismatch(quads, _lastQuads).in1 - quads.begin());
    const bool isKept = !_keptHashes.empty() && _keptQuads <= same;
    std::vector<std::uint64_t> hashes =
        isKept ? _keptHashes : std::vector<std::uint64_t>(_grid.Count(), frame.background);
    const std::size_t first = isKept ? _keptQuads : 0;
    const auto keep = [&](std::size_t count) {
        if (!isKept || count != first) {
            _keptHashes = hashes;
            _keptQuads = count;
        }
    };
    for (std::size_t i = first; i < quads.size(); ++i) {
        if (i == same)
            keep(same);
        const Footprint& quad = quads[i];
        if (quad.visible.IsEmpty())
            continue;
        const auto [left, top, right, bottom] = CellsOf(quad.visible);
        for (int row = top; row < bottom; ++row) {
            std::uint64_t* cell = &hashes[_grid.IndexOf(left, row)];
            for (int column = left; column < right; ++column, ++cell)
                *cell = Hash::Mix(*cell, quad.look);
        }
    }
    if (same == quads.size())
        keep(same);
    _lastQuads.assign(quads.begin(), quads.end());

    std::swap(hashes, _hashes);
    _hasAllChanged = isResized || hashes.empty() || std::ranges::any_of(alsoChanged, [&](const PixelRect& area) {
                         return area.Intersection(window) == window;
                     });
    if (_hasAllChanged)
        return {window};

    // A cell is drawn as before only if all that the window shows of it was shown before, wherever that is now.
    std::vector<bool> changed(_grid.Count());
    if (isSameGrid) {
        for (std::size_t cell = 0; cell < changed.size(); ++cell)
            changed[cell] = hashes[cell] != _hashes[cell];
    } else {
        const PixelRect shown = window.Moved(moved);
        for (int row = _grid.firstRow; row < _grid.firstRow + _grid.rows; ++row) {
            for (int column = _grid.firstColumn; column < _grid.firstColumn + _grid.columns; ++column) {
                const PixelRect area = CellArea(column, row);
                const std::size_t cell = _grid.IndexOf(column, row);
                changed[cell] = !before.Contains(column, row) || area.Intersection(shown) != area ||
                                hashes[before.IndexOf(column, row)] != _hashes[cell];
            }
        }
    }
    for (const PixelRect& area : alsoChanged) {
        const auto [left, top, right, bottom] = CellsOf(area.Intersection(window));
        for (int row = top; row < bottom; ++row)
            for (int column = left; column < right; ++column)
                changed[_grid.IndexOf(column, row)] = true;
    }
    CountChanges(changed);

    // A run of changed cells joins the area right above it where that is as wide: such an area ended in the row
    // before, at the same column.
    std::vector<PixelRect> areas;
    const auto columns = static_cast<std::size_t>(_grid.columns);
    std::vector<std::size_t> above(columns, areas.max_size());
    std::vector<std::size_t> here(columns);
    for (int row = _grid.firstRow; row < _grid.firstRow + _grid.rows; ++row) {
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

void DamageTracker::CountChanges(const std::vector<bool>& changed) {
    const int columns = _grid.columns;
    const auto corner = [&](int column, int row) { return static_cast<std::size_t>(row * (columns + 1) + column); };
    _changedAbove.assign(corner(0, _grid.rows + 1), 0);
    for (int row = 0; row < _grid.rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            _changedAbove[corner(column + 1, row + 1)] =
                (changed[static_cast<std::size_t>(row * columns + column)] ? 1 : 0) +
                _changedAbove[corner(column, row + 1)] + _changedAbove[corner(column + 1, row)] -
                _changedAbove[corner(column, row)];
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
