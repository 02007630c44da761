#include "platform/canvas/SoftwareCanvas.h"

#include "platform/canvas/Raster.h"

#include <algorithm>

namespace Platform {
namespace {

/// How many frames a run of leading quads must stay the same before it counts as ground.
constexpr std::size_t SettlingFrames = 8;
/// Fewer are not worth a picture of the whole window.
constexpr std::size_t LeastGroundQuads = 16;

} // namespace

std::size_t SoftwareCanvas::SharedRun(std::span<const Quad> quads, std::span<const QuadLook> looks) {
    std::size_t shared = 0;
    while (shared < quads.size() && shared < looks.size() && QuadLook(quads[shared]) == looks[shared])
        ++shared;
    return shared;
}

SoftwareCanvas::QuadLook::QuadLook(const Quad& quad)
    : texture(quad.texture ? quad.texture->Id() : ObjectId()), source(quad.source), placement(quad.placement),
      tint(quad.tint), clip(quad.clip) {}

std::vector<PixelRect> SoftwareCanvas::Draw(const Frame& frame) {
    std::vector<PixelRect> damage = _damage.Compare(frame);
    if (_pixels.Size() != frame.size)
        _pixels = Bitmap(frame.size);
    const std::size_t ground = UpdateGround(frame);
    if (damage.empty() || _pixels.Bounds().IsEmpty())
        return {};

    for (const PixelRect& area : damage) {
        if (ground > 0)
            Raster::Blend(_pixels, area, _ground.pixels, 0, 0, 0xFF, true);
        else
            Raster::Fill(_pixels, area, frame.background | 0xFF000000);
    }
    for (const Quad& quad : std::span(frame.quads).subspan(ground)) {
        const PixelRect bounds = quad.Bounds();
        const PixelRect visible = bounds.Intersection(quad.clip);
        if (!_damage.Touches(visible))
            continue;
        for (const PixelRect& damaged : damage)
            if (const PixelRect area = damaged.Intersection(visible); !area.IsEmpty())
                Draw(_pixels, quad, bounds, area);
    }
    _stamps.Trim();
    return damage;
}

std::size_t SoftwareCanvas::UpdateGround(const Frame& frame) {
    const std::span<const Quad> quads = frame.quads;
    const bool isGroundLeft = _ground.pixels.Size() == frame.size && _ground.background == frame.background &&
                              SharedRun(quads, _ground.quads) == _ground.quads.size();
    if (!isGroundLeft)
        _ground = {};

    _sharedRuns.push_back(SharedRun(quads, _last));
    if (_sharedRuns.size() > SettlingFrames)
        _sharedRuns.pop_front();
    _last.clear();
    for (const Quad& quad : quads)
        _last.emplace_back(quad);

    const std::size_t settled = std::ranges::min(_sharedRuns);
    if (_ground.quads.empty() && _sharedRuns.size() == SettlingFrames && settled >= LeastGroundQuads &&
        !PixelRect::Of(frame.size).IsEmpty()) {
        Ground fresh{Bitmap(frame.size), frame.background, {}};
        Raster::Fill(fresh.pixels, fresh.pixels.Bounds(), frame.background | 0xFF000000);
        for (const Quad& quad : quads.first(settled)) {
            const PixelRect bounds = quad.Bounds();
            if (const PixelRect area = bounds.Intersection(quad.clip).Intersection(fresh.pixels.Bounds());
                !area.IsEmpty())
                Draw(fresh.pixels, quad, bounds, area);
        }
        fresh.quads.assign(_last.begin(), _last.begin() + static_cast<std::ptrdiff_t>(settled));
        _ground = std::move(fresh);
    }
    return _ground.quads.size();
}

void SoftwareCanvas::Draw(Bitmap& target, const Quad& quad, const PixelRect& bounds, const PixelRect& area) {
    if (quad.placement.IsUpright() && !quad.texture) {
        Raster::Fill(target, area, quad.tint);
    } else if (quad.placement.IsUpright() && bounds.Area() <= 2 * target.Bounds().Area()) {
        const StampCache::Stamp& stamp = _stamps.Get(quad, bounds.Size());
        Raster::Blend(target, area, stamp.pixels, bounds.x, bounds.y, static_cast<std::uint8_t>(quad.tint >> 24),
                      stamp.isOpaque);
    } else {
        Raster::Warp(target, area, quad);
    }
}

} // namespace Platform
