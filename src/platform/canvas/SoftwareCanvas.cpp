#include "platform/canvas/SoftwareCanvas.h"

#include "platform/canvas/Raster.h"

namespace Platform {

std::vector<PixelRect> SoftwareCanvas::Draw(const Frame& frame) {
    const std::vector<PixelRect> damage = _damage.Compare(frame);
    if (_pixels.Size() != frame.size)
        _pixels = Bitmap(frame.size);
    if (damage.empty() || _pixels.Bounds().IsEmpty())
        return {};

    for (const PixelRect& area : damage)
        Raster::Fill(_pixels, area, frame.background | 0xFF000000);
    for (const Quad& quad : frame.quads) {
        const PixelRect bounds = quad.Bounds();
        const PixelRect visible = bounds.Intersection(quad.clip);
        if (!_damage.Touches(visible))
            continue;
        for (const PixelRect& damaged : damage)
            if (const PixelRect area = damaged.Intersection(visible); !area.IsEmpty())
                Draw(quad, bounds, area);
    }
    _stamps.Trim();
    return damage;
}

void SoftwareCanvas::Draw(const Quad& quad, const PixelRect& bounds, const PixelRect& area) {
    if (quad.placement.IsUpright() && !quad.texture) {
        Raster::Fill(_pixels, area, quad.tint);
    } else if (quad.placement.IsUpright() && bounds.Area() <= 2 * _pixels.Bounds().Area()) {
        const StampCache::Stamp& stamp = _stamps.Get(quad, bounds.Size());
        Raster::Blend(_pixels, area, stamp.pixels, bounds.x, bounds.y, static_cast<std::uint8_t>(quad.tint >> 24),
                      stamp.isOpaque);
    } else {
        Raster::Warp(_pixels, area, quad);
    }
}

} // namespace Platform
