#pragma once

#include "platform/canvas/Canvas.h"
#include "platform/canvas/PixelView.h"

#include <span>
#include <vector>

/// The pixel operations that the software canvas is made of, on pixman.
namespace Platform::Raster {

/// Lays a colour over an area.
void Fill(PixelView target, const PixelRect& area, Pixel color);

/// Lays `source` over `area`, pixel for pixel, with its top left corner at (x, y).
void Blend(PixelView target, const PixelRect& area, const Bitmap& source, int x, int y, std::uint8_t alpha,
           bool isOpaque);

/// Where a row of a picture shows anything, and the longest run in it that hides what lies beneath: a blend skips the
/// rest of the row and copies that run.
struct RowReach {
    std::uint16_t begin = 0;
    std::uint16_t end = 0;
    std::uint16_t solidBegin = 0;
    std::uint16_t solidEnd = 0;
};

/// The reach of each of the picture's rows; none for a picture too wide to count in them.
std::vector<RowReach> ReachOf(const Bitmap& picture);

/// `Blend`, for a picture whose rows reach as `rows` says, with the same result, pixel for pixel.
void Blend(PixelView target, const PixelRect& area, const Bitmap& source, std::span<const RowReach> rows, int x, int y,
           std::uint8_t alpha);

/// Lays any quad over `area`. Much slower than the two above. It is sampled as it lies from `reference`, so that parts
/// of it drawn apart meet as if drawn at once, and a quad that lies the same from a reference moved by whole pixels is
/// drawn the same, moved by as much.
void Warp(PixelView target, const PixelRect& area, const Quad& quad, PixelPoint reference);

/// Part of a texture at another size, and mirrored if asked. Shrinking takes every pixel into account.
Bitmap Resample(const Texture& texture, const PixelRect& source, PixelSize size, bool flipX, bool flipY);

} // namespace Platform::Raster
