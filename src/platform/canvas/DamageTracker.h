#pragma once

#include "platform/canvas/Canvas.h"

namespace Platform {

/// Whether a quad is filled or drawn from a stamp, so that its pixels depend on its bounds alone, rather than sampled
/// through its placement.
bool IsStamped(const Quad& quad, const PixelRect& bounds, PixelSize window);
/// Whether a quad is clipped by nothing within the window. Its pixels are then the same wherever it lies as seen from
/// the point that it is drawn from, so that a picture of it may be moved by whole pixels.
bool IsMovable(const Quad& quad, const PixelRect& window);

/// What a comparison needs of a quad: where it lies on the window, and a hash of all that makes it look as it does
/// there.
struct Footprint {
    PixelRect visible;
    std::uint64_t look = 0;

    friend bool operator==(const Footprint&, const Footprint&) = default;

    Footprint() = default;
    /// With the cells laid from `origin`; `bounds` are the quad's own.
    Footprint(const Quad& quad, const PixelRect& bounds, const PixelRect& window, PixelPoint origin);
    /// The same, with what the caller already knows of the quad.
    Footprint(const Quad& quad, const PixelRect& bounds, const PixelRect& visible, PixelPoint origin, bool isStamped,
              bool isMovable);
};

/// Finds where a frame differs from the one before it.
///
/// The window is divided into cells. The quads are matched with those of the last frame in their order, and a quad
/// that is not matched changes the cells that it covers now or covered then: that catches every move, reordering and
/// change of look, at a cost that grows with what changed rather than with what is drawn.
///
/// The cells may be laid from a point that moves, such as the world's origin. A quad that is drawn the same wherever
/// its bounds are is then matched by where it lies from that point, so that when the point and all of those quads
/// move by the same whole pixels, only the cells that come into view change.
class DamageTracker {
public:
    /// Compares the quads with those of the last call, with the cells laid from `origin`. `alsoChanged` are areas that
    /// count as changed whatever their quads. Gives areas that do not overlap, in the order of their top edges; none
    /// when nothing has changed.
    std::vector<PixelRect> Compare(const Frame& frame, std::span<const Quad> quads, PixelPoint origin,
                                   std::span<const PixelRect> alsoChanged = {});
    /// The same, with the quads' footprints made by the caller, laid from `origin`.
    std::vector<PixelRect> Compare(const Frame& frame, std::span<const Footprint> quads, PixelPoint origin,
                                   std::span<const PixelRect> alsoChanged = {});
    /// All of the frame's quads, with the cells laid from the window's corner.
    std::vector<PixelRect> Compare(const Frame& frame) { return Compare(frame, frame.quads, {}); }
    /// Makes the whole of the next frame count as changed.
    void Forget() { _hasLast = false; }
    /// Whether the area meets what the last comparison found, in a few steps however much has changed.
    bool Touches(const PixelRect& area) const;

private:
    /// Cells, counted from the origin, that cover a window.
    struct Grid {
        int firstColumn = 0;
        int firstRow = 0;
        int columns = 0;
        int rows = 0;

        Grid() = default;
        Grid(const PixelRect& window, PixelPoint origin);
        std::size_t Count() const { return static_cast<std::size_t>(columns * rows); }
        bool Contains(int column, int row) const {
            return column >= firstColumn && column < firstColumn + columns && row >= firstRow && row < firstRow + rows;
        }
        std::size_t IndexOf(int column, int row) const {
            return static_cast<std::size_t>((row - firstRow) * columns + column - firstColumn);
        }
    };

    /// The area of the window that a cell covers.
    PixelRect CellArea(int column, int row) const;
    /// The first and the end column and row of the cells that meet an area of the window.
    std::array<int, 4> CellsOf(const PixelRect& area) const;
    void CountChanges(const std::vector<std::uint8_t>& changed);

    PixelSize _size;
    PixelPoint _origin;
    Grid _grid;
    Pixel _background = 0;
    /// The last call's quads that were seen, and whether there was one since the last `Forget`.
    std::vector<Footprint> _lastQuads;
    bool _hasLast = false;
    /// The call's before that, and the cells that changed, kept so that their room is made once.
    std::vector<Footprint> _quadsBefore;
    std::vector<std::uint8_t> _changed;
    /// For each corner of the cells, how many changed cells lie above it and to its left; empty when all changed.
    std::vector<int> _changedAbove;
    bool _hasAllChanged = true;
};

} // namespace Platform
