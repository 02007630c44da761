#include "platform/canvas/StampCache.h"

#include "base/Hash.h"
#include "platform/canvas/Raster.h"

namespace Platform {
namespace {

/// The full island at the default zoom keeps some 8.5 MB of stamps in use, with what panning brings in. Twice this
/// held the stamps of the title screen and the world map long after they had gone.
constexpr std::size_t Budget = 12 << 20;
/// What the table itself spends on an entry, so that a flood of tiny stamps counts too.
constexpr std::size_t EntryBytes = 128;
/// How many passing sizes are remembered, to keep one that comes back.
constexpr std::size_t PassedKeys = 4096;

std::size_t CostOf(const StampCache::Stamp& stamp) {
    return stamp.pixels.Pixels().size_bytes() + stamp.rows.size() * sizeof(Raster::RowReach) + EntryBytes;
}

/// The tint's colour at full opacity, so that a fade keeps using one stamp.
Pixel ColorOf(Pixel tint) {
    const Pixel alpha = std::max<Pixel>(tint >> 24, 1);
    const auto channel = [&](int shift) { return std::min<Pixel>((tint >> shift & 0xFF) * 255 / alpha, 255) << shift; };
    return 0xFF000000 | channel(16) | channel(8) | channel(0);
}

} // namespace

std::size_t StampCache::KeyHash::operator()(const Key& key) const {
    return Hash::Of(key);
}

StampCache::Key StampCache::KeyOf(const Quad& quad, PixelSize size) {
    const bool flipX = quad.placement.xAxis.x < 0;
    const bool flipY = quad.placement.yAxis.y < 0;
    return {quad.texture->Id(), quad.source, size, ColorOf(quad.tint), flipX * 1u + flipY * 2u};
}

void StampCache::Paint(Stamp& stamp, const Quad& quad, const Key& key) {
    stamp.pixels = Raster::Resample(*quad.texture, quad.source, key.size, (key.flips & 1u) != 0, (key.flips & 2u) != 0);
    if (key.color != 0xFFFFFFFF)
        for (Pixel& pixel : stamp.pixels.Pixels())
            pixel = Modulate(pixel, key.color);
    stamp.isOpaque = std::ranges::all_of(stamp.pixels.Pixels(), [](Pixel pixel) { return pixel >= 0xFF000000; });
    stamp.rows = stamp.isOpaque ? std::vector<Raster::RowReach>() : Raster::ReachOf(stamp.pixels);
}

const StampCache::Stamp* StampCache::Find(const Quad& quad, PixelSize size) {
    const auto entry = _stamps.find(KeyOf(quad, size));
    if (entry == _stamps.end())
        return nullptr;
    return &MarkUsed(entry->second);
}

const StampCache::Stamp& StampCache::Make(const Quad& quad, PixelSize size, bool isResized) {
    const Key key = KeyOf(quad, size);
    if (isResized && _passed.insert(KeyHash()(key)).second) {
        Paint(_passing, quad, key);
        _passedBytes += CostOf(_passing);
        return _passing;
    }
    if (const auto entry = _stamps.find(key); entry != _stamps.end())
        return MarkUsed(entry->second);
    // Painted before it is kept, so that a painting that throws leaves no empty stamp behind to be found.
    Stamp fresh;
    Paint(fresh, quad, key);
    fresh.lastUse = _frame - 1;
    Stamp& stamp = _stamps.emplace(key, std::move(fresh)).first->second;
    _bytes += CostOf(stamp);
    return MarkUsed(stamp);
}

StampCache::Stamp& StampCache::MarkUsed(Stamp& stamp) {
    if (stamp.lastUse != _frame)
        _usedBytes += CostOf(stamp);
    stamp.lastUse = _frame;
    return stamp;
}

void StampCache::Trim() {
    const std::int64_t frame = _frame++;
    const std::size_t used = std::exchange(_usedBytes, 0);
    // A zoom passes some fifty sizes a frame; one that comes back, as a puff's, does so within seconds.
    if (_passed.size() > PassedKeys)
        _passed.clear();
    // A large window may need more than the budget for a single frame; it should not be trimmed on every one. While
    // much of the window grows or shrinks, as in a zoom, though, what an earlier frame needed is of sizes that have
    // gone. A bar that fills, or a puff, is not such a change.
    const bool isZooming = std::exchange(_passedBytes, 0) > Budget / 4;
    const std::size_t limit = isZooming ? used + Budget / 2 : _limit;
    if (_bytes <= std::max(limit, Budget))
        return;

    std::vector<decltype(_stamps)::iterator> byAge;
    for (auto entry = _stamps.begin(); entry != _stamps.end(); ++entry)
        if (entry->second.lastUse != frame)
            byAge.push_back(entry);
    std::ranges::sort(byAge, {}, [](const auto& entry) { return entry->second.lastUse; });
    for (auto entry = byAge.begin(); entry != byAge.end() && _bytes > Budget / 2; ++entry) {
        _bytes -= CostOf((*entry)->second);
        _stamps.erase(*entry);
        ++_letGo;
    }
    _limit = _bytes + Budget / 2;
}

} // namespace Platform
