#include "platform/canvas/SoftwareCanvas.h"

#include "base/Hash.h"
#include "platform/canvas/Raster.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>

namespace Platform {
namespace {

/// How many frames a run of leading quads must stay the same before it counts as ground.
constexpr std::size_t SettlingFrames = 8;
/// Fewer are not worth a picture of the whole window.
constexpr std::size_t LeastGroundQuads = 16;
/// How far on in the last frame's quads one of this frame's is looked for, past those that have gone.
constexpr std::size_t LookAhead = 16;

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

/// Moves a picture of the whole window by `offset`, and gives the part of the window that it still covers.
PixelRect Scroll(Bitmap& pixels, PixelPoint offset) {
    const PixelRect window = pixels.Bounds();
    const PixelRect kept = window.Intersection(window.Moved(offset));
    if (kept.IsEmpty())
        return {};
    // Moving down, the rows are taken from the bottom up, so that none is overwritten before it is read.
    const bool isUpwards = offset.y <= 0;
    for (int row = 0; row < kept.height; ++row) {
        const int y = isUpwards ? kept.y + row : kept.Bottom() - 1 - row;
        std::memmove(&pixels.At(kept.x, y), &pixels.At(kept.x - offset.x, y - offset.y),
                     static_cast<std::size_t>(kept.width) * sizeof(Pixel));
    }
    return kept;
}

/// Areas that do not overlap, in the order of their top edges, as a comparison gives them. Finds those that meet a
/// quad without looking at all of them.
class Areas {
public:
    explicit Areas(std::span<const PixelRect> areas) : _areas(areas) {
        for (const PixelRect& area : areas)
            _tallest = std::max(_tallest, area.height);
    }

    /// Calls `draw` with each part of `area` that lies in one of them.
    template <class Draw>
    void Within(const PixelRect& area, const Draw& draw) const {
        const auto top = [](const PixelRect& each) { return each.y; };
        const auto first = std::ranges::lower_bound(_areas, area.y - _tallest + 1, {}, top);
        const auto end = std::ranges::lower_bound(first, _areas.end(), area.Bottom(), {}, top);
        for (auto each = first; each != end; ++each)
            if (const PixelRect part = each->Intersection(area); !part.IsEmpty())
                draw(part);
    }

private:
    std::span<const PixelRect> _areas;
    int _tallest = 0;
};

/// Whether a placement mirrors its picture across, and up and down.
std::pair<bool, bool> FlipsOf(const Affine& placement) {
    return {placement.xAxis.x < 0, placement.yAxis.y < 0};
}

} // namespace

SoftwareCanvas::QuadLook::QuadLook(const Quad& quad, const PixelRect& window, PixelPoint worldOrigin, bool isWorld)
    : texture(quad.texture ? quad.texture->Id() : ObjectId()), source(quad.source), placement(quad.placement),
      tint(quad.tint), clip(quad.clip), bounds(quad.Bounds()), visible(bounds.Intersection(clip).Intersection(window)),
      reference(isWorld ? worldOrigin : PixelPoint{visible.x, visible.y}),
      isStamped(IsStamped(quad, bounds, window.Size())), isMovable(IsMovable(quad, window)) {}

bool SoftwareCanvas::QuadLook::IsOf(const Quad& quad) const {
    // The placement bit for bit, as the footprint hashes it: a placement whose bits differ is drawn anew.
    // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison)
    const bool isPlacedAlike = std::memcmp(&placement, &quad.placement, sizeof placement) == 0;
    return texture == (quad.texture ? quad.texture->Id() : ObjectId()) && source == quad.source && tint == quad.tint &&
           clip == quad.clip && isPlacedAlike;
}

bool SoftwareCanvas::QuadLook::IsMatchedBy(const QuadLook& later, PixelPoint offset) const {
    if (texture != later.texture || source != later.source || tint != later.tint || clip != later.clip)
        return false;
    if (offset == PixelPoint{} && placement == later.placement)
        return true;
    if (!isMovable || !later.isMovable || isStamped != later.isStamped || later.bounds != bounds.Moved(offset))
        return false;
    if (!isStamped) {
        const auto fromReference = [](const QuadLook& look) {
            return Quad{.placement = look.placement}.PlacementFrom(look.reference);
        };
        return fromReference(*this) == fromReference(later);
    }
    return FlipsOf(placement) == FlipsOf(later.placement);
}

bool SoftwareCanvas::QuadLook::IsStampedAs(const QuadLook& later) const {
    return isStamped && later.isStamped && texture == later.texture && source == later.source && tint == later.tint &&
           bounds.Size() == later.bounds.Size() && FlipsOf(placement) == FlipsOf(later.placement);
}

SoftwareCanvas::Run SoftwareCanvas::SharedRun(std::span<const QuadLook> before, std::span<const QuadLook> after,
                                              PixelPoint offset, std::size_t least) const {
    const PixelRect kept = _window.Intersection(_window.Moved(offset));
    std::size_t i = 0;
    std::size_t shared = 0;
    while (shared < after.size() && (i < before.size() || shared < least)) {
        if (i < before.size() && before[i].IsMatchedBy(after[shared], offset))
            ++i, ++shared;
        else if (i < before.size() && !before[i].Touches(kept, offset))
            ++i;
        else if (!after[shared].Touches(kept, {}))
            ++shared;
        else
            break;
    }
    while (i < before.size() && !before[i].Touches(kept, offset))
        ++i;
    return {shared, i == before.size()};
}

std::vector<PixelRect> SoftwareCanvas::Draw(const Frame& frame) {
    const bool isNew = _pixels.Size() != frame.size;
    if (isNew)
        _pixels = Bitmap(frame.size);
    return DrawInto(frame, _pixels, isNew);
}

std::vector<PixelRect> SoftwareCanvas::Draw(const Frame& frame, PixelView screen, bool isLost) {
    // Drawn elsewhere, its own picture would only hold memory.
    _pixels = {};
    return DrawInto(frame, screen, isLost);
}

std::vector<PixelRect> SoftwareCanvas::DrawInto(const Frame& frame, PixelView screen, bool isLost) {
    try {
        return DrawChanged(frame, screen, isLost);
    } catch (...) {
        // Drawn in part, the pictures no longer hold what the comparisons take them to, so the next frame is drawn
        // whole, over a ground drawn anew. The last frame's looks stay the ones to match, but the stamps that they
        // hold may have been let go at its end, which the next frame can no longer tell.
        LetPassingStampGo();
        _worldDamage.Forget();
        _screenDamage.Forget();
        _ground = {};
        for (QuadLook& look : _last)
            look.stamp = nullptr;
        throw;
    }
}

std::vector<PixelRect> SoftwareCanvas::DrawChanged(const Frame& frame, PixelView screen, bool isLost) {
    isLost = std::exchange(_screen, screen) != screen || isLost;
    const std::span<const Quad> quads(frame.quads);
    const std::size_t worldQuads = std::min(frame.worldQuads, quads.size());
    LookAt(frame, worldQuads);
    const std::span<const Footprint> footprints(_footprints);
    const std::vector<PixelRect> changed = _worldDamage.Compare(frame, footprints.first(worldQuads), frame.worldOrigin);
    const PixelPoint moved = frame.worldOrigin - std::exchange(_worldOrigin, frame.worldOrigin);
    if (_world.Size() != frame.size)
        _world = Bitmap(frame.size);
    else if (moved != PixelPoint{})
        Scroll(_world, moved);
    const std::size_t ground = UpdateGround(frame, worldQuads);
    if (_world.Bounds().IsEmpty()) {
        LetPassingStampGo();
        Remember(frame, worldQuads);
        return {};
    }
    DrawWorld(frame, changed, ground, worldQuads);

    // The screen's cells are laid as the world's, so that what changed in the world is redrawn in as many of them. The
    // screen does not move with the world, so all of it is laid anew over a world that has moved, and over pixels that
    // do not hold the last frame.
    const std::array<PixelRect, 1> window{_window};
    std::vector<PixelRect> damage =
        _screenDamage.Compare(frame, footprints.subspan(worldQuads), frame.worldOrigin,
                              moved != PixelPoint{} || isLost ? window : std::span(changed));
    for (const PixelRect& area : damage)
        Raster::Blend(screen, area, _world, 0, 0, 0xFF, true);
    const Areas damaged(damage);
    for (std::size_t i = worldQuads; i < quads.size(); ++i)
        if (const QuadLook& look = _looks[i]; _screenDamage.Touches(look.visible)) {
            damaged.Within(look.visible, [&](const PixelRect& area) { Draw(screen, frame, i, area); });
            DoneWith(i);
        }
    LetPassingStampGo();
    Remember(frame, worldQuads);
    _stamps.Trim();
    PixelBands::LetGoUnused();
    return damage;
}

void SoftwareCanvas::Remember(const Frame& frame, std::size_t worldQuads) {
    std::swap(_last, _looks);
    std::swap(_lastFootprints, _footprints);
    _lastWorldQuads = worldQuads;
    _lastWorldOrigin = frame.worldOrigin;
    _isLastSpritesKnown = false;
}

void SoftwareCanvas::DrawWorld(const Frame& frame, std::span<const PixelRect> areas, std::size_t ground,
                               std::size_t worldQuads) {
    for (const PixelRect& area : areas) {
        if (ground > 0)
            Raster::Blend(_world, area, _ground.pixels, 0, 0, 0xFF, true);
        else
            Raster::Fill(_world, area, frame.background | 0xFF000000);
    }
    const Areas changed(areas);
    for (std::size_t i = ground; i < worldQuads; ++i)
        if (const QuadLook& look = _looks[i]; _worldDamage.Touches(look.visible)) {
            changed.Within(look.visible, [&](const PixelRect& area) { Draw(_world, frame, i, area); });
            DoneWith(i);
        }
}

void SoftwareCanvas::LookAt(const Frame& frame, std::size_t worldQuads) {
    // Most quads are drawn as in the last frame, in the same order, with some gone and some new between them. Where the
    // window and the world's origin stayed, their looks and footprints are still those of the last frame. So are their
    // stamps, unless the cache has let some go since, and a quad that moved in its place may still be drawn from the
    // stamp that it had.
    const PixelRect window = PixelRect::Of(frame.size);
    const bool isSameView = std::exchange(_window, window) == window && frame.worldOrigin == _lastWorldOrigin;
    const bool areStampsKept = std::exchange(_stampsLetGo, _stamps.LetGo()) == _stamps.LetGo();
    _looks.clear();
    _footprints.clear();
    // The last frame's quads from `next` on are those that this frame's may still be.
    std::size_t next = 0;
    const auto find = [&](const auto& isMatch) {
        const std::size_t end = std::min(_last.size(), next + LookAhead);
        std::size_t found = next;
        while (found < end && !isMatch(found))
            ++found;
        return found < end ? std::optional(found) : std::nullopt;
    };
    for (std::size_t i = 0; i < frame.quads.size(); ++i) {
        const Quad& quad = frame.quads[i];
        const bool isWorld = i < worldQuads;
        const auto isAlike = [&](std::size_t j) { return isWorld == (j < _lastWorldQuads) && _last[j].IsOf(quad); };
        if (const std::optional<std::size_t> alike = isSameView ? find(isAlike) : std::nullopt) {
            _looks.push_back(_last[*alike]);
            _footprints.push_back(_lastFootprints[*alike]);
            if (!areStampsKept)
                _looks.back().stamp = nullptr;
            next = *alike + 1;
            continue;
        }
        QuadLook& look = _looks.emplace_back(quad, _window, frame.worldOrigin, isWorld);
        _footprints.emplace_back(quad, look.bounds, look.visible, frame.worldOrigin, look.isStamped, look.isMovable);
        if (const std::optional<std::size_t> stamped =
                find([&](std::size_t j) { return _last[j].IsStampedAs(look); })) {
            look.stamp = areStampsKept ? _last[*stamped].stamp : nullptr;
            next = *stamped + 1;
        }
    }
}

std::size_t SoftwareCanvas::UpdateGround(const Frame& frame, std::size_t worldQuads) {
    const std::span<const QuadLook> world = std::span(_looks).first(worldQuads);

    _sharedRuns.push_back(
        SharedRun(std::span(_last).first(_lastWorldQuads), world, frame.worldOrigin - _lastWorldOrigin, 0).length);
    if (_sharedRuns.size() > SettlingFrames)
        _sharedRuns.pop_front();
    const std::size_t settled = std::ranges::min(_sharedRuns);

    if (!_ground.quads.empty()) {
        const PixelPoint moved = frame.worldOrigin - _ground.worldOrigin;
        const bool isSameWindow = _ground.pixels.Size() == frame.size && _ground.background == frame.background;
        // What comes into view after the ground joins it, as far as the quads have lately stayed the same; a car that
        // happens to come in along with it would soon move and cost the whole picture.
        const Run run = isSameWindow ? SharedRun(_ground.quads, world, moved, settled) : Run{};
        if (!run.isWhole)
            _ground = {};
        else if (moved != PixelPoint{} || run.length != _ground.quads.size())
            MoveGround(frame, moved, run.length);
    }

    if (_ground.quads.empty() && _sharedRuns.size() == SettlingFrames && settled >= LeastGroundQuads &&
        !_window.IsEmpty())
        MakeGround(frame, settled);
    return _ground.quads.size();
}

void SoftwareCanvas::MakeGround(const Frame& frame, std::size_t count) {
    Ground fresh{Bitmap(frame.size), frame.background, frame.worldOrigin, {}};
    Raster::Fill(fresh.pixels, _window, frame.background | 0xFF000000);
    for (std::size_t i = 0; i < count; ++i)
        if (const QuadLook& look = _looks[i]; !look.visible.IsEmpty()) {
            Draw(fresh.pixels, frame, i, look.visible);
            DoneWith(i);
        }
    fresh.quads.assign(_looks.begin(), _looks.begin() + static_cast<std::ptrdiff_t>(count));
    _ground = std::move(fresh);
}

void SoftwareCanvas::MoveGround(const Frame& frame, PixelPoint offset, std::size_t count) {
    Bitmap& pixels = _ground.pixels;
    if (offset != PixelPoint{}) {
        const std::vector<PixelRect> strips = Around(_window, Scroll(pixels, offset));
        for (const PixelRect& strip : strips)
            Raster::Fill(pixels, strip, frame.background | 0xFF000000);
        // Quad by quad, which the strips do not overlap, so that one that is drawn from a stamp that is not kept finds
        // it for all of its strips.
        for (std::size_t i = 0; i < count; ++i) {
            for (const PixelRect& strip : strips)
                if (const PixelRect area = _looks[i].visible.Intersection(strip); !area.IsEmpty())
                    Draw(pixels, frame, i, area);
            DoneWith(i);
        }
    }
    _ground.quads.assign(_looks.begin(), _looks.begin() + static_cast<std::ptrdiff_t>(count));
    _ground.worldOrigin = frame.worldOrigin;
}

void SoftwareCanvas::Draw(PixelView target, const Frame& frame, std::size_t index, const PixelRect& area) {
    const Quad& quad = frame.quads[index];
    QuadLook& look = _looks[index];
    const PixelRect& bounds = look.bounds;
    if (quad.placement.IsUpright() && !quad.texture) {
        Raster::Fill(target, area, quad.tint);
    } else if (look.isStamped) {
        if (look.stamp) {
            _stamps.Use(*look.stamp);
        } else if (!(look.stamp = _stamps.Find(quad, bounds.Size()))) {
            // One that grows or shrinks would fill the cache with sizes that no later frame draws.
            LetPassingStampGo();
            look.stamp = &_stamps.Make(quad, bounds.Size(), IsResized(index));
            if (_stamps.IsPassing(*look.stamp))
                _passingQuad = index;
        }
        const StampCache::Stamp& stamp = *look.stamp;
        const auto alpha = static_cast<std::uint8_t>(quad.tint >> 24);
        if (stamp.isOpaque)
            Raster::Blend(target, area, stamp.pixels, bounds.x, bounds.y, alpha, true);
        else
            Raster::Blend(target, area, stamp.pixels, stamp.rows, bounds.x, bounds.y, alpha);
    } else {
        Raster::Warp(target, area, quad, look.reference);
    }
}

void SoftwareCanvas::LetPassingStampGo() {
    if (_passingQuad == NoQuad)
        return;
    // Not kept with the look either, for the next frame.
    _looks[std::exchange(_passingQuad, NoQuad)].stamp = nullptr;
    _stamps.LetPassingGo();
}

bool SoftwareCanvas::IsResized(std::size_t index) {
    const QuadLook& look = _looks[index];
    if (index < _last.size() && _last[index].texture == look.texture && _last[index].source == look.source)
        return _last[index].bounds.Size() != look.bounds.Size();
    // Where quads came or went before it, it is found among all of the last frame's.
    if (!std::exchange(_isLastSpritesKnown, true)) {
        _lastSprites.clear();
        for (const QuadLook& last : _last)
            if (last.isStamped) {
                _lastSprites.push_back(Hash::Of(last.texture, last.source));
                _lastSprites.push_back(Hash::Of(last.texture, last.source, last.bounds.Size()));
            }
        std::ranges::sort(_lastSprites);
    }
    return std::ranges::binary_search(_lastSprites, Hash::Of(look.texture, look.source)) &&
           !std::ranges::binary_search(_lastSprites, Hash::Of(look.texture, look.source, look.bounds.Size()));
}

} // namespace Platform
