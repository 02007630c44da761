#pragma once

#include "platform/canvas/Canvas.h"

#include <unordered_map>

namespace Platform {

/// Sprites as they appear on the screen: scaled, mirrored and coloured. Drawing one again, anywhere, is then a plain
/// blend, several times cheaper than sampling.
class StampCache {
public:
    struct Stamp {
        Bitmap pixels;
        bool isOpaque = false;
        std::int64_t lastUse = 0;
    };

    /// Whether an upright textured quad is drawn from a stamp rather than sampled; a plain one is filled. Either way,
    /// its pixels then depend on its bounds alone.
    static bool Fits(const PixelRect& bounds, PixelSize window) {
        return bounds.Area() <= 2 * PixelRect::Of(window).Area();
    }
    /// The stamp of an upright quad, without the alpha of its tint. Good until `Trim` lets it go.
    const Stamp& Get(const Quad& quad, PixelSize size);
    /// Marks a stamp that `Get` gave in an earlier frame as used in this one, as getting it again would.
    void Use(const Stamp& stamp) { const_cast<Stamp&>(stamp).lastUse = _frame; }
    /// Between frames: drops what has gone unused the longest, once there is too much.
    void Trim();
    /// Counts the stamps let go so far. While it stays the same, every stamp that `Get` gave is still good.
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

    std::unordered_map<Key, Stamp, KeyHash> _stamps;
    std::size_t _bytes = 0;
    std::size_t _limit = 0;
    std::int64_t _frame = 0;
    std::uint64_t _letGo = 0;
};

} // namespace Platform
