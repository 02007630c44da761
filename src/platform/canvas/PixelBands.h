#pragma once

#include "platform/canvas/Bitmap.h"

#include <memory>
#include <vector>

namespace Platform {

/// Where a texture's pixels come from, when they are decoded a band of rows at a time.
class BandSource {
public:
    virtual ~BandSource() = default;

    /// Writes the wanted bands into `pixels`, and may leave the others alone. False when they cannot be had.
    virtual bool Decode(const std::vector<bool>& wanted, Bitmap& pixels) = 0;
};

/// A large picture, an atlas page above all, that holds memory only for the bands of its rows that are drawn from.
///
/// A band is decoded from its source when its pixels are first asked for, and let go of between frames once it has
/// gone unused for long, or once all the bands held together are over their budget, the oldest first. The canvas draws
/// a sprite from its stamp, made once, so a page is needed again only for a sprite that comes into view or changes its
/// size: most of what a page held went unread for as long as it was shown.
class PixelBands {
public:
    static constexpr int Rows = 32;

    explicit PixelBands(PixelSize size, std::unique_ptr<BandSource> source);
    ~PixelBands();
    PixelBands(const PixelBands&) = delete;
    PixelBands& operator=(const PixelBands&) = delete;

    PixelSize Size() const { return _pixels.Size(); }
    /// The pixels, of which those in `area` are there until the next `LetGoUnused`; others may not be.
    const Bitmap& Having(const PixelRect& area);

    /// Decodes all that are not held, ahead of the frames that draw from them: until a band is asked for, or for long,
    /// it is kept beyond the budget.
    void DecodeAhead();

    /// Between frames.
    static void LetGoUnused();
    /// Of all the bands decoded.
    static std::size_t HeldBytes();

private:
    static constexpr std::int64_t NotHeld = -1;

    std::size_t BandBytes(std::size_t band) const;
    /// Decodes those bands, which are not held, and counts them as held.
    void Decode(const std::vector<bool>& wanted);
    void Forget(std::size_t band);
    /// Lets go of bands that the frame has not drawn from while all held are over the budget, the oldest first: what a
    /// frame draws from stays until it ends.
    static void KeepWithinBudget(std::int64_t frame);

    Bitmap _pixels;
    std::unique_ptr<BandSource> _source;
    /// For each band, the frame in which it was last asked for, or decoded ahead.
    std::vector<std::int64_t> _lastUse;
    /// For each band, whether it was decoded ahead and not yet asked for.
    std::vector<bool> _isAhead;
};

} // namespace Platform
