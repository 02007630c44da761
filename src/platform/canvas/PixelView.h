#pragma once

#include "platform/canvas/Bitmap.h"

namespace Platform {

/// Pixels that are drawn into where they lie, which may be memory of another's, such as a window's: top row first, each
/// row `stride` pixels after the one above it.
struct PixelView {
    Pixel* pixels = nullptr;
    PixelSize size;
    int stride = 0;

    PixelView() = default;
    PixelView(Pixel* pixels, PixelSize size, int stride) : pixels(pixels), size(size), stride(stride) {}
    /// All of the bitmap's.
    PixelView(Bitmap& bitmap) : PixelView(bitmap.Pixels().data(), bitmap.Size(), bitmap.Width()) {}

    int Width() const { return size.width; }
    int Height() const { return size.height; }
    PixelRect Bounds() const { return PixelRect::Of(size); }
    Pixel& At(int x, int y) const { return pixels[static_cast<std::ptrdiff_t>(y) * stride + x]; }

    friend bool operator==(const PixelView&, const PixelView&) = default;
};

} // namespace Platform
