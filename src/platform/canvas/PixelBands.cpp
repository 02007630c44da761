#include "platform/canvas/PixelBands.h"

#include "platform/Memory.h"

#include <algorithm>
#include <tuple>

namespace Platform {
namespace {

/// What the bands of all pictures may hold together. A frame keeps what it draws from, however much that is: the
/// budget only says how much of what went unused may stay, for the sprites that come into view next. Zooming out draws
/// the island from its coarser pages, and coming back in needs the finer ones again: on the full island some 25 MiB of
/// their bands, which cost 50 ms when decoded again within one frame, so that much may stay.
constexpr std::size_t Budget = 40 << 20;
/// Frames after which an unused band goes even within the budget: about a minute, longer than a player stays at another
/// zoom for a look around.
constexpr std::int64_t Age = 1800;

struct Registry {
    std::vector<PixelBands*> all;
    std::size_t bytes = 0;
    std::int64_t frame = 0;
};

Registry& Bands() {
    static Registry registry;
    return registry;
}

/// None for a picture without pixels, whatever it has of rows.
std::size_t BandCount(PixelSize size) {
    return PixelRect::Of(size).IsEmpty()
               ? 0
               : static_cast<std::size_t>((size.height + PixelBands::Rows - 1) / PixelBands::Rows);
}

} // namespace

PixelBands::PixelBands(PixelSize size, std::unique_ptr<BandSource> source)
    : _pixels(size, Bitmap::Unfilled()), _source(std::move(source)), _lastUse(BandCount(size), NotHeld),
      _isAhead(_lastUse.size()) {
    Bands().all.push_back(this);
}

PixelBands::~PixelBands() {
    for (std::size_t band = 0; band < _lastUse.size(); ++band)
        if (_lastUse[band] != NotHeld)
            Bands().bytes -= BandBytes(band);
    std::erase(Bands().all, this);
}

std::size_t PixelBands::BandBytes(std::size_t band) const {
    const int top = static_cast<int>(band) * Rows;
    return static_cast<std::size_t>(std::min(Rows, _pixels.Height() - top)) *
           static_cast<std::size_t>(_pixels.Width()) * sizeof(Pixel);
}

const Bitmap& PixelBands::Having(const PixelRect& area) {
    const PixelRect inside = area.Intersection(_pixels.Bounds());
    if (inside.IsEmpty())
        return _pixels;
    const auto first = static_cast<std::size_t>(inside.y / Rows);
    const auto last = static_cast<std::size_t>((inside.Bottom() - 1) / Rows);
    std::vector<bool> wanted;
    for (std::size_t band = first; band <= last; ++band) {
        if (_lastUse[band] == NotHeld) {
            wanted.resize(_lastUse.size());
            wanted[band] = true;
        }
        _lastUse[band] = Bands().frame;
        _isAhead[band] = false;
    }
    if (!wanted.empty())
        Decode(wanted);
    return _pixels;
}

void PixelBands::DecodeAhead() {
    std::vector<bool> wanted(_lastUse.size());
    for (std::size_t band = 0; band < _lastUse.size(); ++band)
        if (_lastUse[band] == NotHeld) {
            wanted[band] = true;
            _lastUse[band] = Bands().frame;
            _isAhead[band] = true;
        }
    if (std::ranges::find(wanted, true) != wanted.end())
        Decode(wanted);
}

void PixelBands::Decode(const std::vector<bool>& wanted) {
    for (std::size_t band = 0; band < wanted.size(); ++band)
        if (wanted[band])
            Bands().bytes += BandBytes(band);
    // Room is made before the new bands take memory, so that they do not come on top of those that are to go.
    KeepWithinBudget(Bands().frame);
    // Counted as held, a band that the source did not write would show whatever its memory last held.
    const auto clear = [&] {
        for (std::size_t band = 0; band < wanted.size(); ++band)
            if (wanted[band])
                std::fill_n(&_pixels.At(0, static_cast<int>(band) * Rows), BandBytes(band) / sizeof(Pixel), Pixel{0});
    };
    try {
        if (_source->Decode(wanted, _pixels))
            return;
    } catch (...) {
        clear();
        throw;
    }
    clear();
}

void PixelBands::Forget(std::size_t band) {
    Bands().bytes -= BandBytes(band);
    _lastUse[band] = NotHeld;
    _isAhead[band] = false;
    ForgetPages(&_pixels.At(0, static_cast<int>(band) * Rows), BandBytes(band));
}

void PixelBands::KeepWithinBudget(std::int64_t frame) {
    Registry& registry = Bands();
    if (registry.bytes <= Budget)
        return;
    std::vector<std::tuple<std::int64_t, PixelBands*, std::size_t>> unused;
    for (PixelBands* bands : registry.all)
        for (std::size_t band = 0; band < bands->_lastUse.size(); ++band)
            if (const std::int64_t lastUse = bands->_lastUse[band];
                lastUse != NotHeld && lastUse != frame && !bands->_isAhead[band])
                unused.emplace_back(lastUse, bands, band);
    std::ranges::sort(unused);
    for (const auto& [lastUse, bands, band] : unused) {
        if (registry.bytes <= Budget)
            break;
        bands->Forget(band);
    }
}

void PixelBands::LetGoUnused() {
    Registry& registry = Bands();
    const std::int64_t frame = registry.frame++;
    for (PixelBands* bands : registry.all)
        for (std::size_t band = 0; band < bands->_lastUse.size(); ++band)
            if (const std::int64_t lastUse = bands->_lastUse[band]; lastUse != NotHeld && frame - lastUse >= Age)
                bands->Forget(band);
    KeepWithinBudget(frame);
}

std::size_t PixelBands::HeldBytes() {
    return Bands().bytes;
}

} // namespace Platform
