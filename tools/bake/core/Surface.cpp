/*
 * Carries pictures between the straight alpha of `Image` and the premultiplied 32-bit words that
 * Cairo draws on, and encodes the result as PNG. A surface made from a picture is first created
 * empty at its size, then filled word by word; reading back goes the other way. Both directions
 * reach the memory through `Words`, and Cairo failures become exceptions.
 */
#include "bake/core/Surface.h"

#include <stdexcept>

namespace Bake {
namespace {

cairo_t* NewContext(int width, int height) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* context = cairo_create(surface);
    // The context holds its own reference to the surface, so destroying the context later frees
    // both.
    cairo_surface_destroy(surface);
    return context;
}

} // namespace

Surface::Surface(int width, int height) : _context(NewContext(width, height), cairo_destroy) {
    // Cairo hands back an object in an error state rather than null, and a context on a failed
    // surface carries that error, so one check covers both.
    if (const cairo_status_t status = cairo_status(Context()); status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(cairo_status_to_string(status));
}

Surface::Surface(const Image& image) : Surface(image.Width(), image.Height()) {
    std::uint32_t* word = Words();
    for (const Pixel pixel : image.Pixels()) {
        // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255 = 100. Passing 255
        // yields the alpha itself.
        const auto premultiplied = [&](std::uint32_t channel) { return (channel * pixel.a + 127) / 255; };
        *word++ = premultiplied(255) << 24 | premultiplied(pixel.r) << 16 | premultiplied(pixel.g) << 8 |
                  premultiplied(pixel.b);
    }
    // Cairo has to be told of pixels written without it, or it may go on using what it knew
    // before.
    cairo_surface_mark_dirty(Target());
}

Image Surface::ToImage() const {
    Image image(cairo_image_surface_get_width(Target()), cairo_image_surface_get_height(Target()));
    // ARGB32 rows have no padding, so one pointer can run through the whole picture.
    const std::uint32_t* words = Words();
    for (Pixel& pixel : image.Pixels()) {
        const std::uint32_t word = *words++;
        const std::uint32_t alpha = word >> 24;
        // Undoes the premultiplication, with rounding; 100 at alpha 128 comes back as 199, so a
        // round trip can lose a little colour. It divides by alpha, so it is called only where
        // that is not zero.
        const auto straight = [&](int shift) {
            return static_cast<std::uint8_t>(((word >> shift & 255) * 255 + alpha / 2) / alpha);
        };
        if (alpha != 0)
            pixel = {straight(16), straight(8), straight(0), static_cast<std::uint8_t>(alpha)};
    }
    return image;
}

std::string Surface::ToPng() const {
    std::string png;
    const auto append = [](void* target, const unsigned char* bytes, unsigned count) {
        static_cast<std::string*>(target)->append(bytes, bytes + count);
        return CAIRO_STATUS_SUCCESS;
    };
    if (const auto status = cairo_surface_write_to_png_stream(Target(), append, &png); status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(cairo_status_to_string(status));
    return png;
}

std::uint32_t* Surface::Words() const {
    // Drawing that is still pending must reach the memory before it is accessed directly.
    cairo_surface_flush(Target());
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(Target()));
}

} // namespace Bake
