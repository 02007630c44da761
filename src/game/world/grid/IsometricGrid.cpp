// The grid's cells and geometry. Its tiles are in IsometricGridTiles.cpp, and its record in IsometricGridRecord.cpp.

#include "game/world/grid/IsometricGrid.h"

#include "base/Errors.h"
#include "base/text/ParsingUtils.h"
#include "base/text/Text.h"
#include "game/world/IsometricIsland.h"
#include "game/world/grid/GridOverlay.h"

namespace TALMOEngine {

using KVBEnums::SurfaceType;

IsometricGrid::IsometricGrid(IsometricIsland& island, Settings settings)
    : _island(island), _settings(std::move(settings)) {}

void IsometricGrid::OnCreate() {
    if (Size().u < 1 || Size().v < 1)
        throw ArgumentError("Grid size must be positive integers (sizeU)");

    std::vector<std::string_view> lines;
    if (_settings.elementTypes)
        lines = Text::Split(*_settings.elementTypes, '\n');
    else
        Log::Warning("elementTypes is null!");

    // The cells are appended v by v, u by u, which is the order that operator[] counts on when it
    // turns an index into a position.
    _elements.reserve(static_cast<std::size_t>(Size().u * Size().v));
    for (int v = 0; v < Size().v; ++v) {
        std::vector<std::string_view> columns;
        // A row without a line leaves the columns empty, so ReadType makes each of its cells None
        // and the map still gets its full number of cells.
        if (v < std::ssize(lines))
            columns = Text::Split(lines[v], '\t');
        else
            Log::Warning("index.v ({}) >= typeLines.Length ({})", v, lines.size());

        for (int u = 0; u < Size().u; ++u) {
            const SurfaceType type = ReadType(columns, {u, v});
            _elements.emplace_back(*this, GridIndex(u, v), type);
            // Types below None keep their cell but get no entry in the list of available types;
            // None itself does get one.
            if (type < SurfaceType::None)
                continue;
            const auto number = static_cast<std::size_t>(type);
            // The list only ever grows. If the greatest number so far is 2 and a 5 comes, its size
            // goes from 3 to 6, with 3 and 4 left false.
            _availableElementTypes.resize(std::max(_availableElementTypes.size(), number + 1));
            _availableElementTypes[number] = true;
        }
    }
}

SurfaceType IsometricGrid::ReadType(const std::vector<std::string_view>& columns, GridIndex index) const {
    if (index.u >= std::ssize(columns)) {
        Log::Warning("[index.v ({})] index.u ({}) >= types.Length ({})", index.v, index.u, columns.size());
        return SurfaceType::None;
    }
    const std::string_view text = Text::Trim(columns[index.u]);
    try {
        return static_cast<SurfaceType>(ParsingUtils::ParseInt(text));
    } catch (const Error& error) {
        Log::Error("Unable to parse '{}' at {},{} on {}: {}", text, index.u, index.v, Island().Owner().Name(),
                   error.what());
        return SurfaceType::None;
    }
}

GridOverlay* IsometricGrid::Overlay() const {
    return Owner().Get<GridOverlay>();
}

GridElement& IsometricGrid::operator[](GridIndex index) {
    if (!IsWithinBounds(index))
        throw ArgumentError(fmt::format("{} is not a cell of a grid of {}.", index.ToString(), Size().ToString()));
    // On a grid 100 cells wide, cell (3, 2) is element 2 * 100 + 3 = 203.
    return _elements.at(static_cast<std::size_t>(index.v * Size().u + index.u));
}

// Undoes GetWorldPositionForGridPoint. Halving x relies on cells that are twice as wide as high.
// With cells of 100 by 50, a position 100 right of the top corner and 100 below it gives across 50
// and down 100, hence u = 150 / 50 = 3 and v = 50 / 50 = 1.
GridPoint IsometricGrid::ConvertIslandCoordinateToGridPoint(Vector2 position) const {
    const Vector3 top = Owner().Position();
    const float across = (position.x - top.x) / 2;
    const float down = top.y - position.y;
    return {(down + across) / ElementSize().y, (down - across) / ElementSize().y};
}

GridIndex IsometricGrid::ConvertIslandCoordinateToGridIndex(Vector2 position, bool clamp) const {
    const GridPoint point = ConvertIslandCoordinateToGridPoint(position);
    // Rounding down, not towards zero, matters at the upper edges: a u of -0.2 becomes -1, which
    // is off the grid, instead of counting as cell 0.
    const GridIndex index(Math::FloorToInt(point.u), Math::FloorToInt(point.v));
    if (clamp)
        return {Math::Clamp(index.u, 0, Size().u - 1), Math::Clamp(index.v, 0, Size().v - 1)};
    return IsWithinBounds(index) ? index : GridIndex::Invalid;
}

Vector2 IsometricGrid::GetPositionForGridPoint(GridPoint point) const {
    return Vector2(point.u - point.v, -(point.u + point.v)) * ElementSize() / 2;
}

Vector3 IsometricGrid::GetWorldPositionForGridPoint(GridPoint point) const {
    return Owner().Position() + GetPositionForGridPoint(point);
}

// The depth follows u + v, so cells on the same screen row share it. With the default depths on a
// 100 by 100 grid, point (0, 0) gets -1, (50, 50) gets -1.5 and (100, 100) gets -2.
float IsometricGrid::GetZForGridPoint(GridPoint point) const {
    return _settings.zFar +
           (_settings.zNear - _settings.zFar) * (point.u + point.v) / static_cast<float>(Size().u + Size().v);
}

} // namespace TALMOEngine
