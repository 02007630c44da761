#include "platform/canvas/SoftwareCanvas.h"

#include "platform/canvas/Raster.h"

#include <algorithm>
#include <cstring>

namespace Platform {
namespace {

/// How many frames a run of leading quads must stay the same before it counts as ground.
constexpr std::size_t SettlingFrames = 8;
/// Fewer are not worth a picture of the whole window.
constexpr std::size_t LeastGroundQuads = 16;

/// Whether a quad is drawn from a stamp or as a plain fill rather than sampled: only then do its pixels depend on its
/// bounds alone.
bool IsStamped(const Quad& quad, const PixelRect& bounds, PixelSize window) {
    return quad.placement.IsUpright() && (!quad.texture || bounds.Area() <= 2 * PixelRect::Of(window).Area());
}

/// The window's parts that lie outside `kept`, which is inside it: up to four strips.
std::vector<PixelRect> Around(const PixelRect& window, const PixelRect& kept) {
    if (kept.IsEmpty())
        return {window};
    std::vector<PixelRect> strips{{0, 0, window.width, kept.y},
                                  {0, kept.Bottom(), window.width, window.height - kept.Bottom()},
                                  {0, kept.y, kept.x, kept.height},
                                  {kept.Right(), kept.y, window.width - kept.Right(), kept.height}};
    std::erase_if(strips, &PixelRect::IsEmpty);
    return strips;
}

} // namespace

SoftwareCanvas::QuadLook::QuadLook(const Quad& quad, const PixelRect& window)
    : texture(quad.texture ? quad.texture->Id() : ObjectId()), source(quad.source), placement(quad.placement),
      tint(quad.tint), clip(quad.clip), bounds(quad.Bounds()), visible(bounds.Intersection(clip).Intersection(window)),
      isMovable(IsStamped(quad, bounds, window.Size()) && clip.Intersection(window) == window) {}

bool SoftwareCanvas::QuadLook::IsMatchedBy(const QuadLook& later, PixelPoint offset) const {
    if (texture != later.texture || source != later.source || tint != later.tint || clip != later.clip)
        return false;
    if (offset == PixelPoint{} && placement == later.placement)
        return true;
    const auto flips = [](const Affine& placement) { return std::pair(placement.xAxis.x < 0, placement.yAxis.y < 0); };
    return isMovable && later.isMovable && flips(placement) == flips(later.placement) &&
           later.bounds == bounds.Moved(offset);
}

SoftwareCanvas::Run SoftwareCanvas::SharedRun(std::span<const QuadLook> before, PixelPoint offset,
                                              std::size_t least) const {
    const PixelRect kept = _window.Intersection(_window.Moved(offset));
    std::size_t i = 0;
    std::size_t shared = 0;
    while (shared < _looks.size() && (i < before.size() || shared < least)) {
        if (i < before.size() && before[i].IsMatchedBy(_looks[shared], offset))
            ++i, ++shared;
        else if (i < before.size() && !before[i].Touches(kept, offset))
            ++i;
        else if (!_looks[shared].Touches(kept, {}))
            ++shared;
        else
            break;
    }
    while (i < before.size() && !before[i].Touches(kept, offset))
        ++i;
    return {shared, i == before.size()};
}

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
    for (std::size_t i = ground; i < frame.quads.size(); ++i) {
        const Quad& quad = frame.quads[i];
        const QuadLook& look = _last[i];
        if (!_damage.Touches(look.visible))
            continue;
        for (const PixelRect& damaged : damage)
            if (const PixelRect area = damaged.Intersection(look.visible); !area.IsEmpty())
                Draw(_pixels, quad, look.bounds, area);
    }
    _stamps.Trim();
    return damage;
}

std::size_t SoftwareCanvas::UpdateGround(const Frame& frame) {
    _window = PixelRect::Of(frame.size);
    _looks.clear();
    for (const Quad& quad : frame.quads)
        _looks.emplace_back(quad, _window);

    _sharedRuns.push_back(SharedRun(_last, frame.worldOrigin - _lastWorldOrigin, 0).length);
    if (_sharedRuns.size() > SettlingFrames)
        _sharedRuns.pop_front();
    const std::size_t settled = std::ranges::min(_sharedRuns);

    if (!_ground.quads.empty()) {
        const PixelPoint moved = frame.worldOrigin - _ground.worldOrigin;
        const bool isSameWindow = _ground.pixels.Size() == frame.size && _ground.background == frame.background;
        // What comes into view after the ground joins it, as far as the quads have lately stayed the same; a car that
        // happens to come in along with it would soon move and cost the whole picture.
        const Run run = isSameWindow ? SharedRun(_ground.quads, moved, settled) : Run{};
        if (!run.isWhole)
            _ground = {};
        else if (moved != PixelPoint{} || run.length != _ground.quads.size())
            MoveGround(frame, moved, run.length);
    }
    std::swap(_last, _looks);
    _lastWorldOrigin = frame.worldOrigin;

    if (_ground.quads.empty() && _sharedRuns.size() == SettlingFrames && settled >= LeastGroundQuads &&
        !_window.IsEmpty())
        MakeGround(frame, settled);
    return _ground.quads.size();
}

void SoftwareCanvas::MakeGround(const Frame& frame, std::size_t count) {
    Ground fresh{Bitmap(frame.size), frame.background, frame.worldOrigin, {}};
    Raster::Fill(fresh.pixels, _window, frame.background | 0xFF000000);
    for (std::size_t i = 0; i < count; ++i)
        if (const QuadLook& look = _last[i]; !look.visible.IsEmpty())
            Draw(fresh.pixels, frame.quads[i], look.bounds, look.visible);
    fresh.quads.assign(_last.begin(), _last.begin() + static_cast<std::ptrdiff_t>(count));
    _ground = std::move(fresh);
}

void SoftwareCanvas::MoveGround(const Frame& frame, PixelPoint offset, std::size_t count) {
    Bitmap& pixels = _ground.pixels;
    const PixelRect kept = _window.Intersection(_window.Moved(offset));
    if (offset != PixelPoint{}) {
        // Moving down, the rows are taken from the bottom up, so that none is overwritten before it is read.
        const bool isUpwards = offset.y <= 0;
        for (int row = 0; row < kept.height; ++row) {
            const int y = isUpwards ? kept.y + row : kept.Bottom() - 1 - row;
            std::memmove(&pixels.At(kept.x, y), &pixels.At(kept.x - offset.x, y - offset.y),
                         static_cast<std::size_t>(kept.width) * sizeof(Pixel));
        }
        for (const PixelRect& strip : Around(_window, kept)) {
            Raster::Fill(pixels, strip, frame.background | 0xFF000000);
            for (std::size_t i = 0; i < count; ++i)
                if (const PixelRect area = _looks[i].visible.Intersection(strip); !area.IsEmpty())
                    Draw(pixels, frame.quads[i], _looks[i].bounds, area);
        }
    }
    _ground.quads.assign(_looks.begin(), _looks.begin() + static_cast<std::ptrdiff_t>(count));
    _ground.worldOrigin = frame.worldOrigin;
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
