#pragma once

#include "platform/canvas/Canvas.h"

namespace Platform {

/// Finds where a frame differs from the one before it.
///
/// The window is divided into cells, and each cell keeps a hash of the quads that touch it, in their order. That
/// catches every move, reordering and change of look without matching the two lists against each other.
class DamageTracker {
public:
    /// Areas that do not overlap; none when nothing has changed.
    std::vector<PixelRect> Compare(const Frame& frame);
    /// Makes the whole of the next frame count as changed.
    void Forget() { _hashes.clear(); }

private:
    PixelSize _size;
    std::vector<std::uint64_t> _hashes;
};

} // namespace Platform
