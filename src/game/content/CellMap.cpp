/*
 * Turns the character drawing of an island's ground into a grid and answers what a cell is made
 * of. Parsing checks every line before its characters join one row-by-row string, and the lookups
 * then find a surface by a character's position in the mark strings.
 */
#include "game/content/CellMap.h"

#include "base/text/Text.h"
#include "game/content/TomlValue.h"

#include <fmt/format.h>

namespace Content {

using KVBEnums::SurfaceType;

namespace {

// Both by the surface's value.
constexpr std::string_view BuildableMarks = ".gb~djrscw";
// The dot at index 3 keeps later letters in step with the enum, as water has no capital. A search
// for a dot stops at index 0, which is `None`.
constexpr std::string_view WildMarks = ".GB.DJRSCW";

SurfaceType Lookup(std::string_view marks, char mark) {
    const std::size_t position = marks.find(mark);
    return position == std::string_view::npos ? SurfaceType::None : static_cast<SurfaceType>(position);
}

} // namespace

CellMap CellMap::Parse(std::string_view text, const std::string& file) {
    CellMap map;
    for (const std::string_view line : Text::Lines(Text::TrimEnd(text))) {
        const int number = ++map._size.v;
        const int length = static_cast<int>(line.size());
        // The first line sets the width that later ones must match.
        if (number == 1)
            map._size.u = length;
        if (length == 0)
            throw ContentError(file, number, "the line has no cells");
        if (length != map._size.u)
            throw ContentError(file, number, fmt::format("{} cells, but the first line has {}", length, map._size.u));
        for (const char mark : line)
            if (BuildableMarks.find(mark) == std::string_view::npos && WildMarks.find(mark) == std::string_view::npos)
                throw ContentError(file, number, fmt::format("'{}' stands for no surface", mark));
        map._marks += line;
    }
    return map;
}

SurfaceType CellMap::SurfaceAt(Cell cell) const {
    return Lookup(BuildableMarks, MarkAt(cell));
}

// For 'G' the buildable marks give `None`, and the wild marks then give 1, `Grass`.
SurfaceType CellMap::GroundAt(Cell cell) const {
    const SurfaceType surface = SurfaceAt(cell);
    return surface != SurfaceType::None ? surface : Lookup(WildMarks, MarkAt(cell));
}

std::string CellMap::ElementTypes() const {
    std::string text;
    text.reserve(_marks.size() * 2);
    for (int v = 0; v < _size.v; ++v) {
        for (int u = 0; u < _size.u; ++u) {
            if (!text.empty())
                text += u == 0 ? '\n' : '\t';
            // One digit is enough, as the highest surface a mark can give is `Snow`, 9.
            text += static_cast<char>('0' + static_cast<int>(SurfaceAt({u, v})));
        }
    }
    return text;
}

} // namespace Content
