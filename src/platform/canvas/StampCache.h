#pragma once

#include "platform/canvas/Canvas.h"
#include "platform/canvas/Raster.h"

#include <unordered_map>
#include <unordered_set>

namespace Platform {

/// Sprites as they appear on the screen: scaled, mirrored and coloured. Drawing one again, anywhere, is then a plain
/// blend, several times cheaper than sampling.
class StampCache {
public:
    struct Stamp {
        Bitmap pixels;
        bool isOpaque = false;
        /// Where each row shows anything, unless it is opaque.
        std::vector<Raster::RowReach> rows;
        std::int64_t lastUse = 0;
    };

    /// Whether an upright textured quad is drawn from a stamp rather than sampled; a plain one is filled. Either way,
    /// its pixels then depend on its bounds alone.
    static bool Fits(const PixelRect& bounds, PixelSize window) {
        return bounds.Area() <= 2 * PixelRect::Of(window).Area();
    }
    /// The kept stamp of an upright quad, without the alpha of its tint, if there is one. Good until `Trim`.
    const Stamp* Find(const Quad& quad, PixelSize size);
    /// Makes the stamp that `Find` did not find, and keeps it, unless the quad grows or shrinks from frame to frame
    /// (`isResized`): no later frame is likely to want that size, so its stamp is made apart, good until
    /// `LetPassingGo` or the next made so. A size that has passed before is kept, since it comes back, as a smoke
    /// puff's sizes do from puff to puff.
    const Stamp& Make(const Quad& quad, PixelSize size, bool isResized);
    bool IsPassing(const Stamp& stamp) const { return &stamp == &_passing; }
    /// Lets go of the passing stamp's memory.
    void LetPassingGo() {
        _passing.pixels = Bitmap();
        _passing.rows = {};
    }
    /// Between frames: drops what has gone unused the longest, once there is too much.
    void Trim();
    /// What the kept stamps hold.
    std::size_t Bytes() const { return _bytes; }
    /// Marks a stamp that `Find` or `Make` gave, in this frame or an earlier one, as used in this one, as finding it
    /// again would. The stamp made apart is not kept, so it counts for nothing of what a frame needs kept.
    void Use(const Stamp& stamp) {
        if (!IsPassing(stamp))
            MarkUsed(const_cast<Stamp&>(stamp));
    }
    /// Counts the stamps let go so far. While it stays the same, every kept stamp that was given is still good.
    std::uint64_t LetGo() const { return _letGo; }

private:
    struct Key {
        ObjectId texture;
        PixelRect source;
        PixelSize size;
        Pixel color;
        std::uint32_t flips;

        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    static Key KeyOf(const Quad& quad, PixelSize size);
    static void Paint(Stamp& stamp, const Quad& quad, const Key& key);
    /// Marks it used in this frame.
    Stamp& MarkUsed(Stamp& stamp);

    std::unordered_map<Key, Stamp, KeyHash> _stamps;
    std::size_t _bytes = 0;
    std::size_t _limit = 0;
    /// Of the stamps used in this frame.
    std::size_t _usedBytes = 0;
    /// Of the stamps that passed in this frame.
    std::size_t _passedBytes = 0;
    std::int64_t _frame = 0;
    Stamp _passing;
    /// The hashes of the keys that have passed lately.
    std::unordered_set<std::size_t> _passed;
    std::uint64_t _letGo = 0;
};

} // namespace Platform
