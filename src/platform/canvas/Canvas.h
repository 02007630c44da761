#pragma once

#include "base/Handle.h"
#include "base/geometry/Affine.h"
#include "platform/canvas/Bitmap.h"
#include "platform/canvas/PixelBands.h"

namespace Platform {

enum class Filter { Smooth, Nearest };

/// Pixels that a canvas can draw. They never change, so a canvas may keep what it has made of them under their id.
class Texture : public Tracked {
public:
    explicit Texture(Bitmap pixels, Filter filter = Filter::Smooth) : _pixels(std::move(pixels)), _filter(filter) {}
    /// Decoded in bands where drawn from, and let go of where not.
    explicit Texture(std::unique_ptr<PixelBands> bands, Filter filter = Filter::Smooth)
        : _bands(std::move(bands)), _filter(filter) {}

    PixelSize Size() const { return _bands ? _bands->Size() : _pixels.Size(); }
    /// All of them.
    const Bitmap& Pixels() const { return PixelsOf(PixelRect::Of(Size())); }
    /// Those of `area` are there until the canvas's next frame; others may not be.
    const Bitmap& PixelsOf(const PixelRect& area) const { return _bands ? _bands->Having(area) : _pixels; }
    Filter Filtering() const { return _filter; }

private:
    Bitmap _pixels;
    std::unique_ptr<PixelBands> _bands;
    Filter _filter;
};

/// The one thing that a canvas draws: part of a texture, or a plain colour, on a parallelogram.
struct Quad {
    /// Null for a plain colour.
    const Texture* texture = nullptr;
    PixelRect source;
    /// Takes the source, as a unit square with its top left corner at zero, to the window's pixels.
    Affine placement;
    Pixel tint = 0xFFFFFFFF;
    PixelRect clip;

    /// Its placement as seen from a point on the window, such as the world's origin.
    Affine PlacementFrom(PixelPoint point) const {
        Affine from = placement;
        from.origin -= Vector2(static_cast<float>(point.x), static_cast<float>(point.y));
        return from;
    }
    /// The pixels that it covers when upright; otherwise a rectangle around them.
    PixelRect Bounds() const {
        const Rect bounds = placement.MapBounds({0, 0, 1, 1});
        return PixelRect::Nearest(placement.IsUpright() ? bounds : bounds.Expanded(1));
    }
};

/// Everything that one frame shows, back to front.
struct Frame {
    PixelSize size;
    Pixel background = 0xFF000000;
    std::vector<Quad> quads;
    /// Where the world's origin lies on the window. When it moves, everything drawn of the world moves by as much, so
    /// that a picture of it may be moved along rather than drawn again.
    PixelPoint worldOrigin;
    /// How many of the leading quads are drawn of the world. Those after them lie on the screen, which does not move.
    std::size_t worldQuads = 0;
};

} // namespace Platform
