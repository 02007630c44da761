#pragma once

#include "platform/canvas/DamageTracker.h"
#include "platform/canvas/PixelView.h"
#include "platform/canvas/StampCache.h"

#include <deque>

namespace Platform {

/// Draws frames without a GPU, and only where they differ from the frame before.
///
/// What is drawn of the world is kept as a picture of its own, under the screen's quads. When the view is dragged, the
/// world moves by whole pixels: its picture then moves with it, and only what comes into view and the cells where
/// something moved or changed in the world are drawn again. Such a cell is drawn afresh with all the world's quads that
/// touch it, in their order, so that a car still passes under some buildings and over others.
///
/// The quads at the start of a frame, the ground under everything, rarely change. Once a run of them has stayed the
/// same for a while, their picture is kept too, and redrawing part of the world begins from a copy of it instead of
/// from the bottom. It moves with the view in the same way.
class SoftwareCanvas {
public:
    /// Draws into a picture of its own, and gives the areas that it has redrawn.
    std::vector<PixelRect> Draw(const Frame& frame);
    /// Draws into `screen`, of the frame's size, such as a window's own pixels. Unless `isLost`, those are what the
    /// last call drew there, and only the areas that it gives are drawn again. Another screen, or its own picture,
    /// is drawn whole.
    std::vector<PixelRect> Draw(const Frame& frame, PixelView screen, bool isLost);
    /// Its own picture, as the last call that drew into it left it.
    const Bitmap& Pixels() const { return _pixels; }
    /// How many leading quads the kept picture holds; none while there is no such picture.
    std::size_t GroundQuads() const { return _ground.quads.size(); }
    /// What the stamps kept for later frames hold.
    std::size_t StampBytes() const { return _stamps.Bytes(); }

private:
    /// What makes a quad look as it does, without a pointer that may outlive its texture.
    struct QuadLook {
        ObjectId texture;
        PixelRect source;
        Affine placement;
        Pixel tint;
        PixelRect clip;
        PixelRect bounds;
        /// What it covers of the window.
        PixelRect visible;
        /// Where it is drawn from: the world's origin for the world's quads.
        PixelPoint reference;
        bool isStamped;
        bool isMovable;
        /// Its stamp, once found, for as long as the cache keeps every stamp.
        const StampCache::Stamp* stamp = nullptr;

        /// A world quad is drawn from the world's origin, any other from its own corner.
        QuadLook(const Quad& quad, const PixelRect& window, PixelPoint worldOrigin, bool isWorld);
        /// Whether this is how the quad looks, in the window and from the origin that this was made for.
        bool IsOf(const Quad& quad) const;
        /// Whether `later` draws the same pixels as this, moved by `offset`.
        bool IsMatchedBy(const QuadLook& later, PixelPoint offset) const;
        /// Whether `later` is drawn from the same stamp as this.
        bool IsStampedAs(const QuadLook& later) const;
        bool Touches(const PixelRect& area, PixelPoint offset) const {
            return !visible.Moved(offset).Intersection(area).IsEmpty();
        }
    };
    struct Ground {
        Bitmap pixels;
        Pixel background = 0;
        PixelPoint worldOrigin;
        std::vector<QuadLook> quads;
    };
    struct Run {
        /// How many of the frame's leading quads draw the same as before.
        std::size_t length = 0;
        /// Whether all that was drawn before is in that run.
        bool isWhole = false;
    };

    /// Where the frame's leading quads draw what `before` drew, moved by `offset`, in the part of the window that the
    /// moved picture still covers. Quads that come into view or leave it elsewhere do not end the run, which goes on
    /// past the end of `before` through those that come into view, up to `least` quads.
    Run SharedRun(std::span<const QuadLook> before, std::span<const QuadLook> after, PixelPoint offset,
                  std::size_t least) const;
    /// A frame whose drawing throws leaves the next to be drawn whole.
    std::vector<PixelRect> DrawInto(const Frame& frame, PixelView screen, bool isLost);
    /// Draws what has changed since the last frame, or all where the pictures have lost it.
    std::vector<PixelRect> DrawChanged(const Frame& frame, PixelView screen, bool isLost);
    /// Draws this frame's quad of that index.
    void Draw(PixelView target, const Frame& frame, std::size_t quad, const PixelRect& area);
    /// Once all of the quad's parts in this frame are drawn: a stamp that is not kept goes at once, so that the frame
    /// holds one at a time.
    void DoneWith(std::size_t quad) {
        if (quad == _passingQuad)
            LetPassingStampGo();
    }
    void LetPassingStampGo();
    /// Whether the quad has another size than in the last frame, as one has that grows or shrinks.
    bool IsResized(std::size_t quad);
    /// Finds how each of the frame's quads looks and where it lies, once for all that the frame does with them.
    void LookAt(const Frame& frame, std::size_t worldQuads);
    /// Keeps this frame's looks as the last frame's.
    void Remember(const Frame& frame, std::size_t worldQuads);
    /// Keeps the ground up to date, and gives how many of the frame's quads it holds.
    std::size_t UpdateGround(const Frame& frame, std::size_t worldQuads);
    /// Draws the world's quads after the ground over the areas, which start from the ground.
    void DrawWorld(const Frame& frame, std::span<const PixelRect> areas, std::size_t ground, std::size_t worldQuads);
    /// Moves the kept picture by `offset` and draws what comes into view from the frame's leading quads.
    void MoveGround(const Frame& frame, PixelPoint offset, std::size_t count);
    void MakeGround(const Frame& frame, std::size_t count);

    Bitmap _pixels;
    /// What the last frame was drawn into.
    PixelView _screen;
    /// All that is drawn of the world, with its origin at `_worldOrigin`.
    Bitmap _world;
    PixelPoint _worldOrigin;
    /// Of the world's quads, with the cells laid from its origin, and of the screen's.
    DamageTracker _worldDamage;
    DamageTracker _screenDamage;
    StampCache _stamps;
    Ground _ground;
    /// The looks of the last frame's quads, and how many of them were the world's.
    std::vector<QuadLook> _last;
    std::size_t _lastWorldQuads = 0;
    PixelPoint _lastWorldOrigin;
    /// Those of this frame's, and what the damage trackers need of them.
    std::vector<QuadLook> _looks;
    std::vector<Footprint> _footprints;
    std::vector<Footprint> _lastFootprints;
    /// The quad drawn from the stamp that is not kept, if any.
    static constexpr std::size_t NoQuad = ~std::size_t{0};
    std::size_t _passingQuad = NoQuad;
    /// Of the last frame's sprites, and of each at its size, found once a frame when first needed; sorted.
    std::vector<std::uint64_t> _lastSprites;
    bool _isLastSpritesKnown = false;
    /// How many stamps the cache had let go by this frame.
    std::uint64_t _stampsLetGo = 0;
    PixelRect _window;
    /// For the last few frames, how many leading quads each shared with the frame before it.
    std::deque<std::size_t> _sharedRuns;
};

} // namespace Platform
