/*
 * Paints a piece by asking, for each sample of the image, what colour the ground has at that
 * point. The piece picks a surface by its kind bits, and the surface looks up how far the point
 * lies from the centre line and, where its pattern needs it, how far along. Bridges first trace
 * their railings, which rise above the ground, and then fall back on the same surfaces. Patterns
 * are laid out so that neighbouring pieces join.
 */
#include "bake/roads/RoadPiece.h"

#include "bake/paint/Paint.h"

#include <bit>

namespace Bake::Roads {

using namespace Paint;

namespace {

// Bits, so that a sum is a crossing: 3 is a walkway over a road, 5 a road bridge and 6 a
// footbridge.
enum Kind { Road = 1, Walkway = 2, River = 4 };

constexpr int AlongU = 0b1010;
constexpr int AlongV = 0b0101;
/// By the number of the mask's bit.
constexpr std::array<Vector2, 4> Arms{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};

/// Half of each width, in cells.
constexpr float Carriageway = 0.355f;
constexpr float Footway = 0.29f;
constexpr float Stream = 0.36f;
/// Pieces overlap a little, or the ground would show through their smoothed edges.
constexpr float CellReach = 0.52f;

constexpr Color Asphalt = Color::FromRgb(0x747C8B);
constexpr Color Marking = Color::FromRgb(0xF8F4E6);
constexpr Color Pavement = Color::FromRgb(0xDDD7C9);
constexpr Color Flagstone = Color::FromRgb(0xEBCFA2);
constexpr Color Masonry = Color::FromRgb(0xE6D5B5);
constexpr Color Planks = Color::FromRgb(0xD6A468);

/// The point of the ground that lies so many art pixels further down the screen.
Vector2 Below(Vector2 point, float pixels) {
    return point + Vector2(pixels, pixels) / 50;
}

bool IsInCell(Vector2 point) {
    return std::max(std::abs(point.x), std::abs(point.y)) < CellReach;
}

/// A point as seen from the nearest part of a centre line.
struct Station {
    float across = 9;
    /// Where the line meets a neighbour it is a multiple of a half, so patterns with that period join up.
    float along = 0;
};

// Each arm offers straight lines or bends and the smallest distance wins, so a junction is the
// union of its parts.
Station Locate(Vector2 point, int mask) {
    Station nearest;
    const auto offer = [&](float across, float along) {
        if (std::abs(across) < nearest.across)
            nearest = {std::abs(across), along};
    };
    // A cell without neighbours becomes a disc. The factor widens it: a road's kerb lies at 0.355
    // / 0.9, about 0.39.
    if (mask == 0)
        offer(point.Length() * 0.9f, 0);
    for (int arm = 0; arm < 4; ++arm) {
        if (!(mask >> arm & 1))
            continue;
        const Vector2 out = Arms[arm], next = Arms[(arm + 1) % 4];
        const float along = Dot(point, out);
        // An arm runs straight if it is alone or has its opposite. Behind the middle the distance
        // is to the middle itself, which rounds off a dead end; where there is an opposite arm,
        // its own offer is at least as near.
        if (std::popcount(static_cast<unsigned>(mask)) == 1 || mask >> (arm + 2) % 4 & 1)
            offer(along > 0 ? Cross(point, out) : point.Length(), along);
        if (mask >> (arm + 1) % 4 & 1) {
            // Adjacent arms are joined by a quarter circle of radius 0.5 about the cell corner
            // between them. `along` goes from 0 at `out` to 1 at `next`: at the point `out / 2`
            // the vector to the corner is `next / 2`, whose angle is 0.
            const Vector2 fromCorner = (out + next) / 2 - point;
            offer(fromCorner.Length() - 0.5f, std::atan2(Dot(fromCorner, out), Dot(fromCorner, next)) * 2 / Math::Pi);
        }
    }
    return nearest;
}

bool IsStripe(float position, float period, float width) {
    // Stripes are centred on multiples of the period: a period of 0.5 and a width of 0.24 give one
    // from -0.12 to 0.12.
    return std::abs(Math::Repeat(position + period / 2, period) - period / 2) < width / 2;
}

Color Speckled(Color color, Vector2 point, float amount) {
    return Lit(color, Noise(point * 28, 1, 28, 28) * amount);
}

Color RoadAt(Vector2 point, int mask) {
    const auto [across, along] = Locate(point, mask);
    if (across > 0.505f)
        return Color::Clear;
    if (across > Carriageway) {
        const float light = across < Carriageway + 0.035f    ? 0.1f
                            : across > 0.48f                 ? -0.1f
                            : IsStripe(along, 0.25f, 0.016f) ? -0.07f
                                                             : 0;
        return Speckled(Lit(Pavement, light), point, 0.012f);
    }
    // The kerb drops 1.1 art pixels: if the ground that far up the screen is still pavement, this
    // point shows the kerb's face.
    if (Locate(Below(point, -1.1f), mask).across > Carriageway)
        return Lit(Pavement, -0.26f);

    const int neighbours = std::popcount(static_cast<unsigned>(mask));
    // On a straight arm the dash runs from 0.13 to 0.37, so a gap falls on the cell's edge.
    // Junctions of three or four arms get crosswalks instead.
    bool isMarked = neighbours > 0 && neighbours < 3 && across < 0.019f && IsStripe(along + 0.25f, 0.5f, 0.24f);
    for (int arm = 0; arm < 4 && neighbours > 2; ++arm) {
        const float sideways = Cross(point, Arms[arm]);
        isMarked |= mask >> arm & 1 && std::abs(Dot(point, Arms[arm]) - 0.41f) < 0.065f && std::abs(sideways) < 0.29f &&
                    IsStripe(sideways, 0.125f, 0.065f);
    }
    const Color asphalt =
        Speckled(Lit(Asphalt, -0.09f * Ramp(Carriageway - 0.08f, Carriageway, across)), point, 0.022f);
    return isMarked ? Mix(asphalt, Marking, 0.88f) : asphalt;
}

Color WalkwayAt(Vector2 point, int mask) {
    const float across = Locate(point, mask).across;
    if (across > Footway + 0.045f)
        return Color::FromRgb(0x2C3C28, 0.16f * Ramp(Footway + 0.09f, Footway, across));
    if (across > Footway)
        return Lit(Flagstone * Color{0.9f, 0.8f, 0.76f},
                   Locate(Below(point, 0.7f), mask).across > Footway + 0.045f ? -0.18f : 0);
    const Vector2 stone = point * 6;
    const bool isJoint = IsStripe(stone.x, 1, 0.11f) || IsStripe(stone.y, 1, 0.11f);
    // Wrapping gives the overlap past the edge the tone of the neighbour's stone: -0.52 * 6 falls
    // in stone -4, which wraps to 2.
    return Lit(Flagstone,
               isJoint ? -0.08f : Chance(Wrap(Floor(stone.x), 6), Wrap(Floor(stone.y), 6), 1) * 0.09f - 0.03f);
}

Color RiverAt(Vector2 point, int mask) {
    const auto [across, along] = Locate(point, mask);
    const float block =
        Chance(Wrap(Floor(along * 6), 3), 0, 2) * 0.08f - (IsStripe(along, 1 / 6.0f, 0.018f) ? 0.14f : 0.04f);
    if (across > Stream + 0.085f)
        return Color::FromRgb(0x2C3C28, 0.18f * Ramp(0.5f, Stream + 0.06f, across));
    if (across > Stream)
        return Lit(Masonry, block);
    // The water lies 3.2 art pixels below the ground, so its place is looked up that far up the
    // screen. Where that is still bank, the point shows the bank's wall.
    const float surface = Locate(Below(point, -3.2f), mask).across;
    if (surface > Stream)
        return Lit(Masonry, block - 0.26f);
    const Color water = Mix(Color::FromRgb(0x2FA9DC), Color::FromRgb(0x5FD0E6), Ramp(0.05f, Stream, surface));
    const float glint =
        Band(Noise(point * 7, 3, 7, 7), 0.04f, 0.14f) * 0.2f + Ramp(Stream - 0.05f, Stream, surface) * 0.35f;
    return Mix(water, Color::White, glint);
}

/// `colorAt` takes a point of the ground, in cells from the middle of the cell.
Sprite Draw(std::string name, auto&& colorAt) {
    // The cell is a diamond of 100 by 50 art pixels around `Middle`. The 15 pixels above it leave
    // room for railings, and the pivot, 25 below the middle, is its lowest corner.
    constexpr Vector2 Size{108, 68};
    constexpr Vector2 Middle{54, 40};
    constexpr int Density = 2;
    constexpr int Samples = Density * 2;
    const Image image = Painted(Size.x * Samples, Size.y * Samples, [&](Vector2 pixel) {
        const Vector2 cells = (pixel / Samples - Middle) * Vector2(0.01f, 0.02f);
        return colorAt(Vector2(cells.y + cells.x, cells.y - cells.x));
    });
    return {.name = std::move(name),
            .image = image.Resized(Size.x * Density, Size.y * Density),
            .pivot = {Middle.x, Middle.y + 25}};
}

} // namespace

Sprite RoadPiece::Paint(std::string name) const {
    return Draw(std::move(name), [this](Vector2 point) { return ColorAt(point); });
}

Sprite RoadPiece::PaintFront(std::string name) const {
    return Draw(std::move(name), [this](Vector2 point) { return Railing(point, 1); });
}

Color RoadPiece::ColorAt(Vector2 point) const {
    // Goes before the cell test, as the upper part of a railing can show outside the cell's
    // diamond.
    if (_type & River && _type != River)
        return Bridge(point);
    if (!IsInCell(point))
        return Color::Clear;
    switch (_type) {
    case Road: return RoadAt(point, _mask);
    case Walkway: return WalkwayAt(point, _mask);
    case River: return RiverAt(point, _mask);
    }
    // What remains is a walkway over a road. The mask gives the walkway's direction, and the road
    // runs at right angles to it.
    const auto [along, across] = LiesAlongU() ? point : Vector2(point.y, point.x);
    if (std::abs(across) < Footway && std::abs(along) > Carriageway)
        return WalkwayAt(point, LiesAlongU() ? AlongU : AlongV);
    if (std::abs(across) < Footway - 0.03f)
        return IsStripe(along, 0.14f, 0.075f) ? Marking : Asphalt;
    return RoadAt(point, LiesAlongU() ? AlongV : AlongU);
}

Color RoadPiece::Bridge(Vector2 point) const {
    // The near railing comes first because it hides what is behind it, the far one included.
    for (const float side : {1.0f, -1.0f})
        if (const Color railing = Railing(point, side); railing.a > 0)
            return railing;
    if (!IsInCell(point))
        return Color::Clear;
    const auto [along, across] = LiesAlongU() ? point : Vector2(point.y, point.x);
    const float deck = _type & Road ? 0.42f : Footway + 0.04f;
    if (std::abs(across) > deck) {
        const Color river = RiverAt(point, LiesAlongU() ? AlongV : AlongU);
        return across > 0 && river.a == 1 ? Lit(river, -0.3f * Ramp(deck + 0.17f, deck, across)) : river;
    }
    if (_type & Road)
        return RoadAt(point, LiesAlongU() ? AlongU : AlongV);
    return Lit(Planks, IsStripe(along, 0.1f, 0.016f) ? -0.2f : Chance(Floor(along * 10 + 0.5f), 0, 3) * 0.1f - 0.04f);
}

Color RoadPiece::Railing(Vector2 point, float side) const {
    const bool isStone = _type & Road;
    const float middle = side * (isStone ? 0.42f : Footway + 0.03f);
    const auto isSolid = [&](float height) {
        const Vector2 foot = Below(point, height);
        const auto [along, across] = LiesAlongU() ? foot : Vector2(foot.y, foot.x);
        if (std::abs(along) > 0.5f || std::abs(across - middle) > (isStone ? 0.04f : 0.022f))
            return false;
        // 1 at the middle and 0 at the ends. A stone parapet is thus 7 high at the middle and
        // about 5.1 at 0.4, where the end posts of 8 begin; the other kind's rail sinks from 9 to
        // 5.5.
        const float arch = 1 - along * along * 4;
        if (isStone)
            return height < (std::abs(along) > 0.4f ? 8 : 4 + 3 * arch);
        const float rail = 5.5f + 3.5f * arch;
        return IsStripe(along, 0.235f, 0.05f) ? height < rail + 1 : std::abs(height - rail) < 0.7f || height < 1;
    };
    // The line of sight comes down from above; what it meets is a top if there is nothing just over it.
    const Color paint = isStone ? Masonry : Color::FromRgb(0xD9543F);
    // Has to start above the tallest part, a footbridge's post of just under 10.
    for (float height = 11; height >= 0; height -= 0.2f) {
        if (!isSolid(height))
            continue;
        // A step higher, the line of sight was nearer the viewer. If it was beyond the near face
        // there, it came in through that face and meets a side.
        const Vector2 foot = Below(point, height + 0.2f);
        const bool isSide = (LiesAlongU() ? foot.y : foot.x) - middle > (isStone ? 0.04f : 0.022f);
        return Lit(paint, !isSide ? 0.08f : LiesAlongU() ? -0.08f : -0.26f);
    }
    return Color::Clear;
}

} // namespace Bake::Roads
