#include "platform/canvas/DamageTracker.h"

#include "base/Hash.h"

#include <utility>

namespace Platform {
namespace {

/// Small enough that a car on its way redraws little more than itself.
constexpr int CellSize = 16;

int CellsFor(int pixels) {
    return (pixels + CellSize - 1) / CellSize;
}

/// An upright quad is drawn on whole pixels, so a move of less than one changes nothing.
std::uint64_t HashOf(const Quad& quad, const PixelRect& bounds, const PixelRect& visible) {
    const std::uint64_t look =
        Hash::Of(quad.texture ? quad.texture->Id() : ObjectId(), quad.source, quad.tint, bounds, visible);
    const Affine& placement = quad.placement;
    return placement.IsUpright() ? Hash::Of(look, placement.xAxis.x < 0, placement.yAxis.y < 0)
                                 : Hash::Of(look, placement);
}

/// Joins a run of cells to the area right above it where they are equally wide.
void AddRun(std::vector<PixelRect>& areas, const PixelRect& run) {
    const auto above = std::ranges::find_if(areas, [&](const PixelRect& area) {
        return area.Bottom() == run.y && area.x == run.x && area.width == run.width;
    });
    if (above != areas.end())
        above->height += run.height;
    else
        areas.push_back(run);
}

} // namespace

std::vector<PixelRect> DamageTracker::Compare(const Frame& frame) {
    const PixelRect window = PixelRect::Of(frame.size);
    const int columns = CellsFor(window.width);
    const int rows = CellsFor(window.height);
    const auto cellAt = [&](int column, int row) { return static_cast<std::size_t>(row * columns + column); };

    std::vector<std::uint64_t> hashes(cellAt(0, rows), frame.background);
    for (const Quad& quad : frame.quads) {
        const PixelRect bounds = quad.Bounds();
        const PixelRect visible = bounds.Intersection(quad.clip).Intersection(window);
        if (visible.IsEmpty())
            continue;
        const std::uint64_t hash = HashOf(quad, bounds, visible);
        for (int row = visible.y / CellSize; row < CellsFor(visible.Bottom()); ++row)
            for (int column = visible.x / CellSize; column < CellsFor(visible.Right()); ++column)
                hashes[cellAt(column, row)] = Hash::Mix(hashes[cellAt(column, row)], hash);
    }

    std::swap(hashes, _hashes);
    _hasAllChanged = std::exchange(_size, frame.size) != frame.size || hashes.empty();
    if (_hasAllChanged)
        return {window};
    CountChanges(columns, rows, hashes);

    const auto hasChanged = [&](int column, int row) {
        return hashes[cellAt(column, row)] != _hashes[cellAt(column, row)];
    };
    std::vector<PixelRect> areas;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const int first = column;
            while (column < columns && hasChanged(column, row))
                ++column;
            if (column > first)
                AddRun(areas,
                       window.Intersection({first * CellSize, row * CellSize, (column - first) * CellSize, CellSize}));
        }
    }
    return areas;
}

void DamageTracker::CountChanges(int columns, int rows, const std::vector<std::uint64_t>& before) {
    const auto corner = [&](int column, int row) { return static_cast<std::size_t>(row * (columns + 1) + column); };
    _changedAbove.assign(corner(0, rows + 1), 0);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const std::size_t cell = static_cast<std::size_t>(row * columns + column);
            _changedAbove[corner(column + 1, row + 1)] =
                (before[cell] != _hashes[cell] ? 1 : 0) + _changedAbove[corner(column, row + 1)] +
                _changedAbove[corner(column + 1, row)] - _changedAbove[corner(column, row)];
        }
    }
}

bool DamageTracker::Touches(const PixelRect& area) const {
    if (_hasAllChanged)
        return true;
    const PixelRect window = PixelRect::Of(_size);
    const PixelRect inside = area.Intersection(window);
    if (inside.IsEmpty())
        return false;
    const int columns = CellsFor(window.width);
    const auto corner = [&](int column, int row) {
        return _changedAbove[static_cast<std::size_t>(row * (columns + 1) + column)];
    };
    const int left = inside.x / CellSize, top = inside.y / CellSize;
    const int right = CellsFor(inside.Right()), bottom = CellsFor(inside.Bottom());
    return corner(right, bottom) - corner(left, bottom) - corner(right, top) + corner(left, top) > 0;
}

} // namespace Platform
