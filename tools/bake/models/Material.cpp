/*
 * Works out the colour of a surface spot from its material, and looks up how far the material
 * shines or glows. `FindPattern` turns a name into an index of the `Patterns` table, and `Albedo`
 * calls the paint function at that index unless snow covers the spot. The paint functions keep no
 * state and scale or mix the base colour, mostly with `Lay` for courses of blocks and `Smooth` for
 * soft variation. Some read `uv`, which follows the surface; others read the position, so that
 * their pattern runs on from one piece to the next.
 */
#include "bake/models/Material.h"

#include "bake/models/Noise.h"

#include <array>

namespace Bake::Models {
namespace {

using Noise::Floor;
using Noise::Hash;
using Noise::Smooth;
using Point = const SurfacePoint&;

constexpr Vector3 Chalk{0.99f, 0.97f, 0.93f};
constexpr Vector3 Sky{0.85f, 0.95f, 1.0f};

// Stays from 0 up to 1 below zero too: -0.25 has the floor -1 and gives 0.75, so patterns repeat
// evenly across the origin.
float Fraction(float value) {
    return value - Floor(value);
}

/// One brick, slab or tile of a pattern laid in courses.
struct Block {
    Vector2 within; ///< From 0 to 1 across the block.
    float tone;     ///< From -1 to 1, the same over the whole block.
    bool joint;
};

// Finds the block under a spot, shifting each course by `stagger` of a block. For bricks of 0.9 by
// 0.42 with stagger 0.5, the spot (1, 0.5) is in course 1 at 1.11 + 0.5 = 1.61 blocks along, so in
// block 1. Joints are measured in model units from a block's two lower edges only, so neighbours
// share one joint; a width of 0 gives none.
Block Lay(Vector2 uv, Vector2 size, float stagger, float jointWidth) {
    const int course = Floor(uv.y / size.y);
    const float along = uv.x / size.x + stagger * course;
    const Vector2 within(Fraction(along), uv.y / size.y - course);
    return {within, Hash(Floor(along), course) * 2 - 1,
            within.x * size.x < jointWidth || within.y * size.y < jointWidth};
}

Vector3 Masonry(Vector3 color, Vector2 uv, Vector2 size, float stagger, float variation, float jointTone) {
    const Block block = Lay(uv, size, stagger, 0.08f);
    return color * (block.joint ? jointTone : 1 + variation * block.tone);
}

Vector3 Plaster(Vector3 color, Point p) {
    return color * (1 + 0.012f * Smooth(p.uv * 1.3f));
}

Vector3 Brick(Vector3 color, Point p) {
    const Block block = Lay(p.uv, {0.9f, 0.42f}, 0.5f, 0.07f);
    return block.joint ? Math::Lerp(color, Chalk, 0.25f) : color * (1 + 0.06f * block.tone);
}

// `roll` is 0 at a tile's sides and 1 along its middle. The dark band under the next course
// therefore starts at 0.74 of the height at the sides but 0.88 in the middle, which makes its edge
// an arc.
Vector3 RoofTile(Vector3 color, Point p) {
    const Block tile = Lay(p.uv, {0.62f, 0.75f}, 0, 0);
    const float roll = 4 * tile.within.x * (1 - tile.within.x);
    const float overlap = tile.within.y > 0.74f + 0.14f * roll ? 0.83f : 1.03f - 0.05f * tile.within.y;
    return color * (overlap * (0.93f + 0.09f * roll + 0.035f * tile.tone));
}

Vector3 Slate(Vector3 color, Point p) {
    const Block slate = Lay(p.uv, {0.8f, 0.6f}, 0.5f, 0);
    return color * ((slate.within.y > 0.84f ? 0.85f : 1.02f) + 0.05f * slate.tone);
}

// The noise shifts each layer's edge by up to 0.12 of a layer to make it ragged. The second noise
// changes fast along u and slowly along v, which draws straws running uphill.
Vector3 Thatch(Vector3 color, Point p) {
    const float layer = Fraction(p.uv.y / 1.3f + 0.12f * Smooth(Vector2(p.uv.x * 4, 0)));
    return color * (1.06f - 0.2f * layer * layer + 0.08f * Smooth(p.uv * Vector2(7, 0.6f)));
}

// The curve peaks at 0.56 of the height with a factor of about 1.06 and drops to 0.7 at the lower
// edge and 0.84 at the upper, so each log looks round with a dark seam beneath.
Vector3 Logs(Vector3 color, Point p) {
    const float across = Fraction(p.uv.y / 0.62f);
    return color * (0.7f + 1.15f * across * (1.12f - across) + 0.03f * Smooth(p.uv * Vector2(0.5f, 4)));
}

Vector3 Grass(Vector3 color, Point p) {
    const float patch = Smooth(p.position.XY() * 0.35f);
    return color * Vector3(1 + 0.07f * patch, 1 + 0.03f * patch, 1) * (1 + 0.03f * Smooth(p.position.XY() * 3.5f));
}

// Faces turned up come out lighter and yellower. With `normal.z` 1 and no noise, `clump` is 0.55:
// red gains 11%, green 6%, and blue loses nearly 2%.
Vector3 Leaves(Vector3 color, Point p) {
    const float clump = Smooth(p.position * 2.4f) * 0.7f + p.normal.z * 0.8f - 0.25f;
    return color * Vector3(1 + 0.2f * clump, 1 + 0.11f * clump, 1 - 0.03f * clump);
}

// Spots below the threshold are leaves between the flowers, in a fixed green that ignores the
// material's colour.
Vector3 Blossom(Vector3 color, Point p) {
    const float bloom = Smooth(p.position * 3.4f);
    return bloom > -0.05f ? Math::Lerp(color, Chalk, bloom * 0.45f) : Vector3(0.27f, 0.6f, 0.25f);
}

// The position is squeezed sideways and stretched upwards, so the noise forms flat layers about
// 0.6 units thick.
Vector3 Crag(Vector3 color, Point p) {
    const float strata = Smooth(p.position * Vector3(0.15f, 0.15f, 1.6f));
    return color * (1 + 0.07f * strata + 0.025f * Smooth(p.position * 2.5f));
}

// The sky's share is 0.4 where the two noises cancel out and reaches 0 once `ripple` is 0.125, so
// the light shows as thin winding lines.
Vector3 Water(Vector3 color, Point p) {
    const float ripple = std::abs(Smooth(p.position * 0.9f) + 0.4f * Smooth(p.position * 2.1f));
    return Math::Lerp(color, Sky, 0.4f - ripple * 3.2f) * (1 + 0.04f * Smooth(p.position * 0.3f));
}

/// Panes mirror the sky in slanting streaks.
Vector3 Glass(Vector3 color, Point p) {
    const float slant = (p.position.x - p.position.y) * 0.55f - p.position.z * 0.6f;
    const float streak = Math::SmoothStep(0, 1, Smooth(Vector2(slant * 1.3f, 0.5f)) * 3);
    return Math::Lerp(color, Sky, 0.06f + 0.26f * streak);
}

// The joints act as pale frames. `slant` changes slowly, so one reflection spans several panes,
// and the sky's share grows by 0.003 for each unit of height.
Vector3 CurtainWall(Vector3 color, Point p) {
    const Block pane = Lay(p.uv, {1.5f, 1.75f}, 0, 0.13f);
    if (pane.joint)
        return Math::Lerp(color, Chalk, 0.6f);
    const float slant = (p.position.x - p.position.y) * 0.12f - p.position.z * 0.16f;
    const float sheen = 0.12f + 0.2f * Smooth(Vector2(slant, 0.5f)) + 0.003f * p.position.z;
    return Math::Lerp(color * (1 + 0.06f * pane.tone), Sky, sheen);
}

// `across` counts pairs of stripes, and the 0.25 centres a coloured stripe on 0. The `check`
// pattern takes the 0.25 off again, so that its squares start at whole units.
Vector3 Stripes(Vector3 color, float across) {
    return Fraction(across + 0.25f) < 0.5f ? color : Chalk;
}

Vector3 Flat(Vector3 color, Point) {
    return color;
}

// An entry's place in the table is its `Pattern` number: plain paint has to stay first, since a
// `Material` starts with pattern 0, and the index must fit in 8 bits.
struct PatternEntry {
    std::string_view name;
    Vector3 (*paint)(Vector3 color, Point point);
    float gloss = 0;
    float glow = 0;
};

// clang-format off
constexpr std::array Patterns = std::to_array<PatternEntry>({
    {"plain", Plaster},
    {"flat", Flat},
    {"gloss", Flat, 0.7f},
    {"glow", Flat, 0, 0.9f},
    {"brick", Brick},
    {"tile", RoofTile},
    {"slate", Slate},
    {"thatch", Thatch},
    {"log", Logs},
    {"grass", Grass},
    {"leaf", Leaves, 0, 0.08f},
    {"bloom", Blossom, 0, 0.15f},
    {"crag", Crag},
    {"water", Water, 0, 0.35f},
    {"glass", Glass, 0.5f, 0.3f},
    {"curtain", CurtainWall, 0.4f, 0.2f},
    {"stone", [](Vector3 c, Point p) { return Masonry(c, p.uv, {1.4f, 0.75f}, 0.43f, 0.05f, 0.86f); }},
    {"paving", [](Vector3 c, Point p) { return Masonry(c, p.uv, {1.6f, 1.6f}, 0, 0.025f, 0.89f); }},
    {"cobble", [](Vector3 c, Point p) { return Masonry(c, p.uv, {0.9f, 0.7f}, 0.5f, 0.05f, 0.87f); }},
    {"plank", [](Vector3 c, Point p) { return Masonry(c, p.uv, {40, 0.55f}, 0.37f, 0.025f, 0.84f); }},
    {"board", [](Vector3 c, Point p) { return Masonry(c, {p.uv.y + 20, p.uv.x}, {80, 0.6f}, 0, 0.04f, 0.8f); }},
    {"seam", [](Vector3 c, Point p) { return c * (Fraction(p.uv.x / 0.9f) < 0.16f ? 0.85f : 1.01f); }, 0.2f},
    {"sand", [](Vector3 c, Point p) { return c * (1 + 0.022f * (Smooth(p.uv * 0.6f) + Smooth(p.uv * 5))); }},
    {"mown", [](Vector3 c, Point p) { return Grass(c, p) * (Fraction(p.uv.x / 4) < 0.5f ? 1.04f : 0.96f); }},
    {"stripe", [](Vector3 c, Point p) { return Stripes(c, p.uv.x / 1.5f); }},
    {"hoop", [](Vector3 c, Point p) { return Stripes(c, p.position.z / 5); }},
    {"check", [](Vector3 c, Point p) { return Stripes(c, p.uv.x / 2 - 0.25f + 0.5f * Floor(p.uv.y)); }},
});
// clang-format on

} // namespace

std::optional<Pattern> FindPattern(std::string_view name) {
    const auto found = std::ranges::find(Patterns, name, &PatternEntry::name);
    return found == Patterns.end() ? std::nullopt : std::optional(static_cast<Pattern>(found - Patterns.begin()));
}

Vector3 Albedo(const Material& material, const SurfacePoint& point) {
    // Noise moves the limit for `normal.z` between 0.26 and 0.58, which frays the snow line. An
    // upright wall reaches 0.16 at most and stays bare.
    if (material.snowy && point.normal.z + 0.16f * Smooth(point.position * 1.1f) > 0.42f)
        return Vector3(0.95f, 0.97f, 1.0f) * (0.985f + 0.015f * Smooth(point.position * 0.8f));
    // The index is not checked here, so it must be 0 or come from `FindPattern`.
    return Patterns[material.pattern].paint(material.color, point);
}

float Gloss(const Material& material) {
    return Patterns[material.pattern].gloss;
}

float Glow(const Material& material) {
    return Patterns[material.pattern].glow;
}

} // namespace Bake::Models
