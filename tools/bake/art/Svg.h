#pragma once

// Rasterises SVG text.

#include "bake/core/Job.h"

namespace Bake::Art {

/// Draws a symbol, which `definitions` holds along with all that it refers to, so that it fills a picture. An element
/// `<image data-sprite="NAME" x y>` in them shows that sprite of the library, with its pivot at (x, y).
Image RenderSymbol(const std::string& definitions, const std::string& id, int width, int height,
                   const SpriteLibrary& library);

} // namespace Bake::Art
