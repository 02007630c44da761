// The source of the sprites that are drawn in SVG. See "Interface art" in docs/content.md.

#include "bake/art/Library.h"
#include "bake/art/Svg.h"

#include <fmt/format.h>

#include <cmath>
#include <sstream>

namespace Bake::Art {
namespace {

/// One of the sizes at which a drawing is baked.
struct Size {
    std::string suffix;
    float scale = 1;
};

/// An attribute of a symbol, or else of its file's root element, ready for reading its words.
std::istringstream Setting(pugi::xml_node symbol, const char* name) {
    return std::istringstream(symbol.attribute(name).as_string(symbol.parent().attribute(name).value()));
}

std::vector<Size> Sizes(pugi::xml_node symbol) {
    std::vector<Size> sizes(1);
    auto words = Setting(symbol, "data-sizes");
    for (Size size; words >> size.suffix >> size.scale;)
        sizes.push_back(size);
    return sizes;
}

Job MakeJob(const Library& library, pugi::xml_node symbol, const Size& size) {
    float left = 0, top = 0, width = 0, height = 0;
    if (!(Setting(symbol, "viewBox") >> left >> top >> width >> height) || width < 1 || height < 1)
        throw std::runtime_error(library.Where(symbol) + ": a sprite needs a viewBox");
    const auto scaled = [&](float value) { return static_cast<int>(std::lround(value * size.scale)); };

    const std::string id = symbol.attribute("id").value();
    Sprite sprite{.name = id + size.suffix};
    Point pivot{left + width / 2, top + height / 2};
    Border border;
    Job job{.name = sprite.name, .group = id.substr(0, id.find('/'))};
    Setting(symbol, "data-pivot") >> pivot.x >> pivot.y;
    Setting(symbol, "data-border") >> border.left >> border.top >> border.right >> border.bottom;
    Setting(symbol, "data-density") >> sprite.density;
    Setting(symbol, "data-group") >> job.group;
    auto uses = Setting(symbol, "data-uses");
    for (std::string group; uses >> group;)
        job.uses.push_back(group);
    sprite.pivot = {(pivot.x - left) * size.scale, (pivot.y - top) * size.scale};
    sprite.border = {scaled(border.left), scaled(border.top), scaled(border.right), scaled(border.bottom)};
    job.group += size.suffix;

    const std::string definitions = library.Definitions(symbol);
    job.input = fmt::format("{}\n{}", size.scale, definitions);
    for (const pugi::xml_attribute setting : symbol.parent().attributes())
        job.input += fmt::format("\n{}={}", setting.name(), setting.value());
    const int pixelsWide = scaled(width) * sprite.density;
    const int pixelsHigh = scaled(height) * sprite.density;
    // Outlines come from filters, which need a few pixels to the unit to be smooth.
    const int oversampling = pixelsWide * pixelsHigh < 128 * 128 ? 2 : 1;
    job.run = [=](Output& output, const SpriteLibrary& used) {
        output.sprites.emplace_back(sprite).image =
            RenderSymbol(definitions, id, pixelsWide * oversampling, pixelsHigh * oversampling, used)
                .Resized(pixelsWide, pixelsHigh);
    };
    return job;
}

} // namespace

void Plan(Planner& planner) {
    const Library library(planner);
    for (const pugi::xml_node symbol : library.Sprites())
        for (const Size& size : Sizes(symbol))
            planner.Add(MakeJob(library, symbol, size));
}

} // namespace Bake::Art
