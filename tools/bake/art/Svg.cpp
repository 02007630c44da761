/*
 * Turns a symbol and its definitions into a picture by way of librsvg. RenderSymbol wraps the
 * definitions in a small SVG document, WithSprites puts the pictures of already drawn sprites into
 * it, and the result is parsed and drawn on a surface. Sprites travel inside the text as PNG data,
 * so the drawing needs no other files.
 */
#include "bake/art/Svg.h"

#include "bake/core/Surface.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <pugixml.hpp>

#include <sstream>

namespace Bake::Art {
namespace {

void Embed(pugi::xml_node element, const SpriteLibrary& library) {
    const std::string_view name = element.attribute("data-sprite").value();
    const auto found = library.find(name);
    if (found == library.end())
        throw std::runtime_error(fmt::format("none of the groups in data-uses has the sprite '{}'", name));
    const Sprite& sprite = found->second;

    const std::string png = Surface(sprite.image).ToPng();
    g_autofree gchar* base64 = g_base64_encode(reinterpret_cast<const guchar*>(png.data()), png.size());
    element.append_attribute("href") = fmt::format("data:image/png;base64,{}", base64).c_str();
    // Pixels divided by density give units: 64 pixels at density 2 are 32 units wide. The pivot is
    // in the same units.
    element.append_attribute("width") = sprite.image.Width() / sprite.density;
    element.append_attribute("height") = sprite.image.Height() / sprite.density;
    // The old value is copied before its attribute goes. The shift comes last in the list and so
    // acts first, in the element's own coordinates: a pivot of (16, 8) under scale(2) gives
    // "scale(2) translate(-16 -8)".
    const std::string transform = element.attribute("transform").value();
    element.remove_attribute("transform");
    element.append_attribute("transform") =
        fmt::format("{} translate({} {})", transform, -sprite.pivot.x, -sprite.pivot.y).c_str();
}

std::string WithSprites(const std::string& svg, const SpriteLibrary& library) {
    pugi::xml_document document;
    document.load_string(svg.c_str());
    for (const pugi::xpath_node& match : document.select_nodes("//image[@data-sprite]"))
        Embed(match.node(), library);
    std::ostringstream text;
    document.print(text, "", pugi::format_raw);
    return text.str();
}

} // namespace

Image RenderSymbol(const std::string& definitions, const std::string& id, int width, int height,
                   const SpriteLibrary& library) {
    // What stands in defs is not drawn by itself; the use element draws the one symbol, at the
    // full size of the picture.
    const std::string svg =
        WithSprites(fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}">)"
                                R"(<defs>{2}</defs><use href="#{3}" width="{0}" height="{1}"/></svg>)",
                                width, height, definitions, id),
                    library);
    const Surface surface(width, height);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    g_autoptr(GError) error = nullptr;
    // The stream reads the string's bytes in place and does not free them, so the string must
    // outlive it.
    g_autoptr(GInputStream) stream = g_memory_input_stream_new_from_data(svg.data(), std::ssize(svg), nullptr);
    // Embedded sprites exceed the XML parser's usual limits.
    const std::unique_ptr<RsvgHandle, void (*)(gpointer)> handle(
        rsvg_handle_new_from_stream_sync(stream, nullptr, RSVG_HANDLE_FLAG_UNLIMITED, nullptr, &error), g_object_unref);
    // Rendering is tried only if loading worked, so at most one of the two calls sets the error.
    if (!handle || !rsvg_handle_render_document(handle.get(), surface.Context(), &viewport, &error))
        throw std::runtime_error(error->message);
    return surface.ToImage();
}

} // namespace Bake::Art
