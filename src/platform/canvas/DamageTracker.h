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
    /// Whether the area meets what the last comparison found, in a few steps however much has changed.
    bool Touches(const PixelRect& area) const;

private:
    void CountChanges(int columns, int rows, const std::vector<std::uint64_t>& before);

    PixelSize _size;
    std::vector<std::uint64_t> _hashes;
    /// For each corner of the cells, how many changed cells lie above it and to its left; empty when all changed.
    std::vector<int> _changedAbove;
    bool _hasAllChanged = true;
};

} // namespace Platform
