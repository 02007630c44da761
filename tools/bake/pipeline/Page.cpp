#include "bake/pipeline/Page.h"

#include <algorithm>

namespace Bake {
namespace {

/// The ring of repeated edge pixels that keeps filtering from reaching a neighbour.
constexpr int Margin = 1;

/// A pixel; if it is transparent, in the colour of its most opaque neighbour, which filtering then blends towards.
Pixel Bled(const Image& image, int x, int y) {
    Pixel best = image.At(x, y);
    if (best.a > 0)
        return best;
    best = {};
    for (int row = y - 1; row <= y + 1; ++row)
        for (int column = x - 1; column <= x + 1; ++column)
            if (image.Contains(column, row) && image.At(column, row).a > best.a)
                best = image.At(column, row);
    return {best.r, best.g, best.b, 0};
}

} // namespace

Page::Page(const Image& first)
    : _height(std::max(UsualSize, first.Height() + 2 * Margin)),
      _skyline(std::max(UsualSize, first.Width() + 2 * Margin)) {
    // An outsize picture has its page to itself, so that nobody loads it for the sake of a small one.
    if (_height > UsualSize || _skyline.size() > UsualSize) {
        _height = first.Height() + 2 * Margin;
        _skyline.resize(first.Width() + 2 * Margin);
    }
}

std::optional<Area> Page::Add(const Image& image) {
    Area best{0, _height, image.Width() + 2 * Margin, image.Height() + 2 * Margin};
    for (int x = 0; x + best.width <= std::ssize(_skyline); ++x) {
        if (x > 0 && _skyline[x] == _skyline[x - 1])
            continue;
        const int y = *std::max_element(_skyline.begin() + x, _skyline.begin() + x + best.width);
        if (y < best.y) {
            best.x = x;
            best.y = y;
        }
    }
    if (best.y + best.height > _height)
        return std::nullopt;
    std::fill_n(_skyline.begin() + best.x, best.width, best.y + best.height);
    _items.push_back({&image, {best.x + Margin, best.y + Margin, image.Width(), image.Height()}});
    return _items.back().area;
}

Image Page::Render() const {
    int width = 0;
    for (const Item& item : _items)
        width = std::max(width, item.area.x + item.area.width + Margin);
    Image page(width, std::ranges::max(_skyline));
    for (const auto& [image, area] : _items)
        for (int y = -Margin; y < area.height + Margin; ++y)
            for (int x = -Margin; x < area.width + Margin; ++x)
                page.At(area.x + x, area.y + y) =
                    Bled(*image, std::clamp(x, 0, area.width - 1), std::clamp(y, 0, area.height - 1));
    return page;
}

} // namespace Bake
