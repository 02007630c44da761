#pragma once

#include "platform/canvas/DamageTracker.h"
#include "platform/canvas/StampCache.h"

#include <deque>

namespace Platform {

/// Draws frames without a GPU, and only where they differ from the frame before.
///
/// The quads at the start of a frame, the ground under everything, rarely change, while a few of those after them move
/// on every frame. Once a run of leading quads has stayed the same for a while, their picture is kept, and redrawing an
/// area begins from a copy of it instead of from the bottom.
class SoftwareCanvas {
public:
    /// Gives the areas that it has redrawn.
    std::vector<PixelRect> Draw(const Frame& frame);
    const Bitmap& Pixels() const { return _pixels; }
    /// How many leading quads the kept picture holds; none while there is no such picture.
    std::size_t GroundQuads() const { return _ground.quads.size(); }

private:
    /// What makes a quad look as it does, without a pointer that may outlive its texture.
    struct QuadLook {
        ObjectId texture;
        PixelRect source;
        Affine placement;
        Pixel tint;
        PixelRect clip;

        explicit QuadLook(const Quad& quad);
        friend bool operator==(const QuadLook&, const QuadLook&) = default;
    };
    struct Ground {
        Bitmap pixels;
        Pixel background = 0;
        std::vector<QuadLook> quads;
    };

    static std::size_t SharedRun(std::span<const Quad> quads, std::span<const QuadLook> looks);
    void Draw(Bitmap& target, const Quad& quad, const PixelRect& bounds, const PixelRect& area);
    /// Keeps the ground up to date, and gives how many of the frame's quads it holds.
    std::size_t UpdateGround(const Frame& frame);

    Bitmap _pixels;
    DamageTracker _damage;
    StampCache _stamps;
    Ground _ground;
    std::vector<QuadLook> _last;
    /// For the last few frames, how many leading quads each shared with the frame before it.
    std::deque<std::size_t> _sharedRuns;
};

} // namespace Platform
