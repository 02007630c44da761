#pragma once

#include "bake/core/Image.h"

#include <cairo.h>

#include <memory>
#include <string>

namespace Bake {

/// A Cairo surface and its drawing context, for jobs that draw shapes or text.
class Surface {
public:
    Surface(int width, int height);
    explicit Surface(const Image& image);

    cairo_t* Context() const { return _context.get(); }
    cairo_surface_t* Target() const { return cairo_get_target(Context()); }

    Image ToImage() const;
    /// The bytes of a PNG file.
    std::string ToPng() const;

private:
    std::uint32_t* Words() const;

    std::unique_ptr<cairo_t, void (*)(cairo_t*)> _context;
};

} // namespace Bake
