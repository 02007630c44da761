#include "bake/pipeline/Sheet.h"

#include "bake/core/Files.h"
#include "bake/core/Surface.h"
#include "bake/pipeline/Qoi.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

namespace Bake {
namespace {

constexpr int LeastWidth = 1600;
constexpr int Gap = 10;
constexpr int LabelHeight = 16;
constexpr int LetterWidth = 6;
constexpr int LargestSide = 32767;

struct Cell {
    std::string label;
    Image image;
    Area area;
    /// The name of the sprite whose look this is, so that a building's looks stand together.
    std::string_view building;
    int look = 0;

    int Width() const { return std::max(image.Width(), static_cast<int>(label.size()) * LetterWidth); }
};

/// The look that a sprite shows: 2 for "buildings/Cottage/look2", and 0 for a sprite that is no later look.
int LookOf(std::string_view name) {
    const std::size_t slash = name.rfind("/look");
    if (slash == name.npos || slash + 5 == name.size() ||
        !std::ranges::all_of(name.substr(slash + 5), [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    return std::atoi(std::string(name.substr(slash + 5)).c_str());
}

/// "buildings/Cottage/look2" is a look of "buildings/Cottage".
std::string_view BuildingOf(std::string_view name) {
    return LookOf(name) > 0 ? name.substr(0, name.rfind("/look")) : name;
}

/// Sets each building's looks after the model as written, in order, where the building first comes. The looks are
/// baked in groups of their own, so the bundle may list them before it.
void GatherLooks(std::vector<Cell>& cells) {
    std::map<std::string_view, std::size_t> firsts;
    for (std::size_t index = 0; index < cells.size(); ++index)
        firsts.emplace(cells[index].building, index);
    std::ranges::stable_sort(cells, {}, [&](const Cell& cell) { return std::pair(firsts[cell.building], cell.look); });
}

std::vector<Cell> CutCells(const Bundle& bundle, const std::filesystem::path& output, const SheetSettings& settings) {
    std::map<int, Image> pages;
    std::vector<Cell> cells;
    for (const SpriteEntry& sprite : bundle.sprites) {
        const auto prefix =
            std::ranges::find_if(settings.prefixes, [&](auto& p) { return sprite.name.starts_with(p); });
        if (prefix == settings.prefixes.end())
            continue;
        const Placement place = sprite.placements[settings.zoom > 1 ? 1 : 0];
        const PageEntry& page = bundle.pages[place.page];
        if (!pages.contains(place.page))
            pages[place.page] = DecodeQoi(ReadFile(output / page.file));
        const auto [x, y, width, height] = sprite.trim;
        const auto zoomed = [&](int size) { return static_cast<int>(std::ceil(size * settings.zoom)); };
        const Image image = pages[place.page].Cropped({place.x, place.y, width * page.density, height * page.density});
        cells.push_back({sprite.name.substr(prefix->rfind('/') + 1),
                         image.Resized(zoomed(width), zoomed(height)),
                         {},
                         BuildingOf(sprite.name),
                         LookOf(sprite.name)});
    }
    GatherLooks(cells);
    return cells;
}

/// The cells of the building that the first one shows, and their width side by side.
std::pair<std::size_t, int> FirstBuilding(std::span<const Cell> cells) {
    std::size_t count = 0;
    int width = 0;
    for (; count < cells.size() && cells[count].building == cells.front().building; ++count)
        width += cells[count].Width() + Gap;
    return {count, width};
}

/// Sets the cells in rows, each standing on its row's base line, and gives the height of them all. A building's looks
/// share a row unless they are too many for any.
int Arrange(std::span<Cell> cells, int width) {
    int top = Gap;
    while (!cells.empty()) {
        std::size_t count = 0;
        int height = 0;
        for (int x = Gap; count < cells.size();) {
            auto [looks, looksWidth] = FirstBuilding(cells.subspan(count));
            if (x + looksWidth > width) {
                if (count > 0)
                    break;
                looks = 1;
            }
            for (Cell& cell : cells.subspan(count, looks)) {
                cell.area = {x, 0, cell.Width(), cell.image.Height()};
                x += cell.Width() + Gap;
                height = std::max(height, cell.area.height);
            }
            count += looks;
        }
        for (Cell& cell : cells.first(count))
            cell.area.y = top + height - cell.area.height;
        top += height + LabelHeight + Gap;
        cells = cells.subspan(count);
    }
    return top;
}

} // namespace

std::string DrawSheet(const Bundle& bundle, const std::filesystem::path& output, const SheetSettings& settings) {
    std::vector<Cell> cells = CutCells(bundle, output, settings);
    if (cells.empty())
        throw std::runtime_error("no sprite's name starts with one of the prefixes");
    // Wide enough for every building's looks side by side, where Cairo can draw it.
    int width = LeastWidth;
    for (const Cell& cell : cells)
        width = std::max(width, cell.Width() + 2 * Gap);
    for (std::span<const Cell> rest = cells; !rest.empty();) {
        const auto [looks, looksWidth] = FirstBuilding(rest);
        width = std::max(width, std::min(looksWidth + Gap, LargestSide));
        rest = rest.subspan(looks);
    }
    // Cairo draws on nothing larger, so many sprites make a wider sheet.
    int height = Arrange(cells, width);
    for (; height > LargestSide && width + LeastWidth <= LargestSide; height = Arrange(cells, width))
        width += LeastWidth;

    Image sheet(width, height, settings.backdrop);
    for (const auto& [label, image, area, building, look] : cells)
        sheet.Draw(image, area.x + (area.width - image.Width()) / 2, area.y);

    const Surface surface(sheet);
    cairo_t* context = surface.Context();
    const double ink = settings.backdrop.g > 128 ? 0 : 1;
    cairo_set_source_rgb(context, ink, ink, ink);
    cairo_set_font_size(context, 11);
    for (const auto& [label, image, area, building, look] : cells) {
        cairo_text_extents_t extents;
        cairo_text_extents(context, label.c_str(), &extents);
        cairo_move_to(context, area.x + (area.width - extents.width) / 2, area.y + area.height + LabelHeight - 3);
        cairo_show_text(context, label.c_str());
    }
    return surface.ToPng();
}

} // namespace Bake
