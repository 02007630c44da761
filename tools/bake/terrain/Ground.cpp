/*
 * Paints one repeating tile of a surface and then serves colours from it. The constructor fills
 * the pixels with a pattern computed point by point, then adds tufts, flowers and pebbles, which
 * blend into what is there and so must come second. Noise, slabs and waves fit a whole number of
 * periods into the tile, and details wrap round its edges, so copies join without a seam.
 */
#include "bake/terrain/Ground.h"

#include "bake/paint/Paint.h"

namespace Bake::Terrain {

using namespace Paint;
using enum KVBEnums::SurfaceType;

namespace {

constexpr int Width = Math::Truncate(Ground::Period.x / GroundPixel + 0.5f);
constexpr int Height = Math::Truncate(Ground::Period.y / GroundPixel + 0.5f);

} // namespace

Ground::Ground(KVBEnums::SurfaceType surface, Tones tones) : _surface(surface), _tones(tones) {
    _pixels.reserve(Width * Height);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            _pixels.push_back(Pattern(Vector2(x + 0.5f, y + 0.5f) * GroundPixel));
    Dress();
}

Color Ground::At(Vector2 position) const {
    return _pixels[Wrap(Floor(position.y / GroundPixel), Height) * Width +
                   Wrap(Floor(position.x / GroundPixel), Width)];
}

// `size` is approximate, since the period must be whole for the tile to repeat. A tile's width to
// the right moves one lattice coordinate up and the other down by a full period. The surface's
// number shifts the seed, so surfaces don't share patterns.
float Ground::Noise(Vector2 position, float size, int seed) const {
    // The lattice follows the grid's axes: one that followed the screen's would show as a plaid.
    const int period = Math::RoundToInt(Period.x / size);
    const Vector2 unit(position.x / Period.x, position.y / Period.y);
    return Paint::Noise(Vector2(unit.y + unit.x, unit.y - unit.x) * period, seed + 100 * static_cast<int>(_surface),
                        period, period);
}

// Divides the plane among scattered points, one to a lattice square. Returns how much further the
// second nearest point is than the nearest, which is 0 on the border between two slabs, and the
// slab's tone around 0.
std::pair<float, float> Ground::Slabs(Vector2 position, float size) const {
    const int period = Math::RoundToInt(Period.x / size);
    const Vector2 p = Vector2(position.x / Period.x, position.y / Period.y) * period;
    float nearest = 9, next = 9, tone = 0;
    for (int y = Floor(p.y) - 1; y <= Floor(p.y) + 1; ++y) {
        for (int x = Floor(p.x) - 1; x <= Floor(p.x) + 1; ++x) {
            const auto chance = [&](int seed) { return Chance(Wrap(x, period), Wrap(y, period), seed); };
            const float distance = Distance(p, Vector2(x + chance(1), y + chance(2)));
            // Has to run before `nearest` changes, so that a new nearest hands the old one down:
            // with 0.4 and 0.7 known, a distance of 0.3 makes `next` 0.4 and then `nearest` 0.3.
            next = std::min(next, std::max(distance, nearest));
            if (distance < nearest)
                nearest = distance, tone = chance(3) - 0.5f;
        }
    }
    return {next - nearest, tone};
}

Color Ground::Pattern(Vector2 p) const {
    const float broad = Noise(p, 760, 1) * 0.55f + Noise(p, 310, 2) * 0.45f;
    const float patches = broad + Noise(p, 110, 3) * 0.22f + Noise(p, 40, 4) * 0.1f;
    const float grain = Noise(p, 12, 5);
    // `across` and `down` count the waves in a tile and must be whole for its edges to match;
    // `wander` bends the crests.
    const auto waves = [&](int across, int down, float wander) {
        return Math::Repeat(p.x / Period.x * across + p.y / Period.y * down + wander, 1);
    };

    float tone = 0.5f + patches * 0.42f;
    float light = grain * 0.012f;
    switch (_surface) {
    case Grass:
    case Jungle: tone += 0.12f * Ramp(0.16f, 0.24f, patches) - 0.1f * Ramp(-0.3f, -0.38f, patches); break;
    case Beach:
        // The ping-pong term is a triangle wave from -1 to 1, so the ripples darken as much as
        // they lighten.
        light += 0.02f * Ramp(-0.2f, 0.5f, broad) * (Math::PingPong(waves(20, 56, patches * 5), 0.5f) * 4 - 1);
        break;
    case Desert:
    case Snow: {
        // A long slope up to the crest and a short one in shade behind it.
        const float dune = waves(2, 6, broad * 1.1f + Noise(p, 190, 6) * 0.16f);
        const float strength = Ramp(-0.6f, 0.4f, Noise(p, 500, 7));
        // The slope climbs to 0.3 at the crest, 0.8, falls steeply until 0.83 and recovers to 0.32
        // - 0.62 + 0.3 = 0 at 1, where the next dune begins at 0.
        tone +=
            0.12f + strength * (dune < 0.8f ? Ramp(0, 0.8f, dune) * 0.3f
                                            : Ramp(0.8f, 0.83f, dune) * (Ramp(0.8f, 1, dune) * 0.32f - 0.62f) + 0.3f);
        if (_surface == Desert)
            light += 0.016f * (Math::PingPong(waves(24, 60, patches * 6), 0.5f) * 4 - 1);
        break;
    }
    case Rock:
    case Canyon: {
        // Shifting the position by noise makes the cracks between slabs waver.
        const Vector2 bent = p + Vector2(Noise(p, 60, 6) * 9, Noise(p, 60, 7) * 4);
        const float size = _surface == Rock ? 128 : 70;
        const auto [border, slabTone] = Slabs(bent, size);
        const float cracked = Ramp(-0.35f, 0.35f, Noise(p, 380, 8));
        tone += slabTone * 0.36f * cracked;
        light += cracked *
                 (0.06f * Ramp(0.06f, 0, Slabs(bent - Vector2(0, 3), size).first) - 0.16f * Ramp(0.06f, 0, border));
        break;
    }
    // `Soil` has no case of its own and lands here.
    default:
        // Old furrows, which come and go.
        light += Noise(p, 24, 6) * 0.02f + 0.04f * Ramp(-0.2f, 0.3f, Noise(p, 380, 7)) *
                                               (Math::PingPong(waves(40, 40, patches * 1.5f), 0.5f) * 4 - 1);
        break;
    }
    // Unclamped, so a tone outside 0 to 1 goes beyond the two given colours.
    Color color = Math::LerpUnclamped(_tones.dark, _tones.light, tone);
    if (_surface == Soil || _surface == Rock) {
        const float moss =
            Noise(p, 300, 9) * 0.7f + Noise(p, 60, 10) * 0.25f + grain * 0.09f + (_surface == Soil ? 0.16f : 0);
        color = Mix(color, Color::FromRgb(0x8DB352), 0.2f * Ramp(0, 0.4f, moss) + 0.42f * Ramp(0.36f, 0.46f, moss));
    }
    return Lit(color, light);
}

void Ground::Dress() {
    const Tones blades{Lit(_tones.dark, -0.14f), Lit(_tones.light, 0.1f)};
    const auto pebbles = [&](int count, Color color) {
        // Squaring favours small pebbles: a chance of 0.5 gives a size of 3, not 4.
        Scatter(count, 20, 0.7f, [&](Vector2 at, float chance) { Pebble(at, 2 + chance * chance * 4, color); });
    };
    const auto tufts = [&](int count, Tones tones) {
        Scatter(count, 30, 0.8f, [&](Vector2 at, float chance) { Tuft(at, 5 + chance * 4, tones); });
    };
    const auto flowers = [&](int count, int seed, std::uint32_t rgb) {
        Scatter(count, seed, 1.6f, [&](Vector2 at, float chance) {
            Dab(at + Vector2(1, 2), {2.6f, 1.5f}, blades.dark.WithAlpha(0.6f));
            Dab(at, Vector2(2.1f, 1.7f) * (0.8f + chance * 0.4f), Color::FromRgb(rgb, 0.9f));
        });
    };
    // Later calls paint over earlier ones, so the order within a case decides what lies on top.
    switch (_surface) {
    case Grass:
        tufts(1100, blades);
        flowers(260, 40, 0xFFFDF0);
        flowers(200, 50, 0xFFE25A);
        break;
    case Jungle:
        tufts(2600, blades);
        flowers(160, 40, 0xF2617A);
        break;
    case Soil:
        flowers(90, 40, 0xFFF3C4);
        tufts(900, {Color::FromRgb(0x567636), Color::FromRgb(0x9AB858)});
        pebbles(260, _tones.light);
        break;
    case Desert:
        tufts(70, {Color::FromRgb(0xA98C48), Color::FromRgb(0xC9B666)});
        pebbles(110, _tones.dark);
        break;
    case Beach: pebbles(130, _tones.light); break;
    case Snow: pebbles(60, _tones.light); break;
    default: pebbles(420, _tones.light); break;
    }
}

// `count` sets a density, not an exact number. With a drift of 0.8 there are 3.4 tries to the
// count and the threshold is 0, so noise of 0.5 accepts about half of them and noise below 0 none.
// At 1.6 the noise must exceed 0.25, which gathers the details into tighter patches.
void Ground::Scatter(int count, int seed, float drift, const std::function<void(Vector2, float)>& place) {
    const float threshold = drift * 0.5f - 0.4f;
    for (int i = 0; i < count * (1 + 3 * drift); ++i) {
        const Vector2 at = Vector2(Chance(i, 1, seed), Chance(i, 2, seed)) * Period;
        if (Noise(at, 220, seed) * drift > threshold + Chance(i, 3, seed) * 0.8f)
            place(at, Chance(i, 4, seed));
    }
}

void Ground::Dab(Vector2 center, Vector2 radius, Color color) {
    const Vector2 middle = center / GroundPixel, reach = radius / GroundPixel;
    const float sharpness = std::min(reach.x, reach.y);
    for (int y = Floor(middle.y - reach.y - 1); y <= middle.y + reach.y + 1; ++y) {
        for (int x = Floor(middle.x - reach.x - 1); x <= middle.x + reach.x + 1; ++x) {
            const float distance = Vector2((x + 0.5f - middle.x) / reach.x, (y + 0.5f - middle.y) / reach.y).Length();
            Color& pixel = _pixels[Wrap(y, Height) * Width + Wrap(x, Width)];
            // Coverage is a half on the rim and fades over about a pixel where the ellipse is
            // narrowest. The colour's alpha serves as a weight in the mix instead of making the
            // tile's pixel translucent.
            pixel = Mix(pixel, color.WithAlpha(1), Math::Clamp01((1 - distance) * sharpness + 0.5f) * color.a);
        }
    }
}

// Draws three blades of five dabs from the root up. The square of `t` curves the outer ones away,
// and they reach 1 - 0.6 * 0.4 = 0.76 of the height.
void Ground::Tuft(Vector2 root, float height, Tones tones) {
    for (const float lean : {-0.6f, 0.0f, 0.6f})
        for (float t = 0; t <= 1; t += 0.25f)
            Dab(root + Vector2(lean * (2.5f + height * t * t * 0.7f), -height * t * (1 - std::abs(lean) * 0.4f)),
                {0.9f, 1.2f}, Mix(tones.dark, tones.light, t * t * t).WithAlpha(0.45f));
}

// The shadow, the body and the highlight go in this order, as each partly covers the one before.
// Their offsets put the light at the upper left.
void Ground::Pebble(Vector2 center, float size, Color color) {
    Dab(center + Vector2(0.4f, 0.3f) * size, Vector2(1.15f, 0.6f) * size, Lit(_tones.dark, -0.2f).WithAlpha(0.6f));
    Dab(center, Vector2(1, 0.68f) * size, Lit(color, -0.07f));
    Dab(center - Vector2(0.22f, 0.2f) * size, Vector2(0.65f, 0.4f) * size, Lit(color, 0.09f));
}

} // namespace Bake::Terrain
