#pragma once

#include "platform/canvas/DamageTracker.h"
#include "platform/canvas/StampCache.h"

namespace Platform {

/// Draws frames without a GPU, and only where they differ from the frame before.
class SoftwareCanvas {
public:
    /// Gives the areas that it has redrawn.
    std::vector<PixelRect> Draw(const Frame& frame);
    const Bitmap& Pixels() const { return _pixels; }

private:
    void Draw(const Quad& quad, const PixelRect& bounds, const PixelRect& area);

    Bitmap _pixels;
    DamageTracker _damage;
    StampCache _stamps;
};

} // namespace Platform
