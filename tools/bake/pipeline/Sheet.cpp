#include "bake/pipeline/Sheet.h"

#include "bake/core/Files.h"
#include "bake/core/Surface.h"
#include "bake/pipeline/Qoi.h"

#include <algorithm>
#include <cmath>

namespace Bake {
namespace {

constexpr int LeastWidth = 1600;
constexpr int Gap = 10;
constexpr int LabelHeight = 16;
constexpr int LetterWidth = 6;

struct Cell {
    std::string label;
    Image image;
    Area area;

    int Width() const { return std::max(image.Width(), static_cast<int>(label.size()) * LetterWidth); }
};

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
        cells.push_back({sprite.name.substr(prefix->rfind('/') + 1), image.Resized(zoomed(width), zoomed(height))});
    }
    return cells;
}

/// Sets the cells in rows, each standing on its row's base line, and gives the height of them all.
int Arrange(std::span<Cell> cells, int width) {
    int top = Gap;
    while (!cells.empty()) {
        std::size_t count = 0;
        int height = 0;
        for (int x = Gap; count < cells.size() && x + cells[count].Width() + Gap <= width; ++count) {
            Cell& cell = cells[count];
            cell.area = {x, 0, cell.Width(), cell.image.Height()};
            x += cell.Width() + Gap;
            height = std::max(height, cell.area.height);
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
    int width = LeastWidth;
    for (const Cell& cell : cells)
        width = std::max(width, cell.Width() + 2 * Gap);

    Image sheet(width, Arrange(cells, width), settings.backdrop);
    for (const auto& [label, image, area] : cells)
        sheet.Draw(image, area.x + (area.width - image.Width()) / 2, area.y);

    const Surface surface(sheet);
    cairo_t* context = surface.Context();
    const double ink = settings.backdrop.g > 128 ? 0 : 1;
    cairo_set_source_rgb(context, ink, ink, ink);
    cairo_set_font_size(context, 11);
    for (const auto& [label, image, area] : cells) {
        cairo_text_extents_t extents;
        cairo_text_extents(context, label.c_str(), &extents);
        cairo_move_to(context, area.x + (area.width - extents.width) / 2, area.y + area.height + LabelHeight - 3);
        cairo_show_text(context, label.c_str());
    }
    return surface.ToPng();
}

} // namespace Bake
