#include "bake/terrain/Weather.h"

#include "bake/paint/Paint.h"

#include <fmt/format.h>

namespace Bake::Terrain {

using namespace Paint;

namespace {

constexpr int CloudCount = 3;

Sprite Centered(std::string name, Image image) {
    const Point middle{image.Width() / 2.0f, image.Height() / 2.0f};
    return {.name = std::move(name), .image = std::move(image), .density = 1, .pivot = middle};
}

/// A heap of round puffs on a flat base, lit from the upper left like the town beneath: bright crowns, blue-grey
/// undersides and a brighter rim where one puff rises in front of another. The edge stays soft and the
/// underside a little see-through, so that the town shows beneath its shade.
Image Cloud(int seed) {
    constexpr Vector2 Size{400, 190};
    constexpr float Base = 150;
    constexpr int Puffs = 11;
    struct Puff {
        Vector2 center;
        float radius;
    };
    std::array<Puff, Puffs> puffs;
    for (int puff = 0; puff < Puffs; ++puff) {
        const float along = (puff + 0.5f + (Chance(puff, 0, seed) - 0.5f) * 0.7f) / Puffs;
        // The middle towers over the ends, and each cloud is heaped up differently.
        const float radius = 20 + std::sin(along * Math::Pi) * (22 + Chance(puff, 1, seed) * 28);
        const float rise = radius * (0.25f + Chance(puff, 2, seed) * 0.6f);
        puffs[puff] = {{52 + along * 296, Base - rise}, radius};
    }
    // The height of the heap over each point, the puffs merged smoothly, and cut off flat underneath.
    const auto height = [&](Vector2 p) {
        float sum = 0;
        for (const Puff& puff : puffs) {
            const float reach =
                1 - ((p - puff.center) * Vector2(0.9f, 1.05f)).SquaredLength() / (puff.radius * puff.radius);
            if (reach > 0)
                sum += std::exp(std::sqrt(reach) * puff.radius / 3);
        }
        const float dome = sum > 0 ? std::log(sum) * 3 : -10;
        // The flat base blends into the puffs, which keeps a crease from showing where they meet.
        const float floor = (Base + 8 - p.y) * 1.2f;
        return -3 * std::log(std::exp(-dome / 3) + std::exp(-floor / 3)) + Noise(p / 15, seed) * 0.9f;
    };
    const Vector3 sun = Vector3(-0.55f, -0.75f, 0.65f).Normalized();
    return Painted(Size.x, Size.y, [&](Vector2 p) {
        const float h = height(p);
        if (h <= -6)
            return Color::White.WithAlpha(0);
        const Vector3 normal = Vector3(height(p - Vector2(2, 0)) - height(p + Vector2(2, 0)),
                                       height(p - Vector2(0, 2)) - height(p + Vector2(0, 2)), 4)
                                   .Normalized();
        // Light wraps a little round each puff, as it does in a cloud, so that no side goes flat and dark.
        const float light = Math::Clamp01(0.45f + 0.65f * Dot(normal, sun));
        // Lower down a puff is in the shade of those above it.
        const float underside = Ramp(Base - 70, Base + 6, p.y);
        const float shade = Math::Clamp01(1 - light + underside * 0.25f);
        Color color = Mix(Color::White, Color::FromRgb(0xA9BCD6), shade);
        color = Mix(color, Color::FromRgb(0xFFF8EC), Ramp(0.85f, 1, light) * 0.6f);
        return color.WithAlpha(Ramp(-6, 5, h) * (1 - 0.1f * underside));
    });
}

Image Whitecaps() {
    constexpr std::array<Vector2, 4> Crests{{{42, 52}, {120, 16}, {150, 78}, {212, 40}}};
    return Painted(256, 96, [&](Vector2 p) {
        float foam = 0;
        for (const Vector2 crest : Crests) {
            const Vector2 d = p - crest;
            const float taper = Ramp(34, 4, std::abs(d.x));
            foam += taper * Band(d.y - std::abs(std::sin(d.x / 9 + crest.x)) * 4, 1.5f * taper, 2.4f);
        }
        return Color::White.WithAlpha(foam * 0.5f);
    });
}

/// The mist around a corner of the grid. Each bit of `cells` is a wisp over one of the four cells that meet there: the
/// upper, the left, the right and the lower.
Image Mist(int cells) {
    constexpr Vector2 Size{176, 72};
    constexpr std::array<Vector2, 4> Wisps{{{0, -12}, {-25, 0}, {25, 0}, {0, 12}}};
    return Painted(Size.x, Size.y, [&](Vector2 p) {
        float thickness = 0;
        for (int cell = 0; cell < std::ssize(Wisps); ++cell)
            if (cells >> cell & 1)
                thickness += Ramp(62, 0, ((p - Size / 2 - Wisps[cell]) * Vector2(1, 2.7f)).Length());
        return Color::White.WithAlpha(thickness * (0.15f + 0.07f * Noise(p * Vector2(1, 6.5f) / 46, cells)));
    });
}

} // namespace

void PaintWeather(Output& output) {
    for (int cloud = 0; cloud < CloudCount; ++cloud)
        output.sprites.push_back(Centered(fmt::format("sky/cloud_{}", cloud), Cloud(cloud + 1)));
    output.sprites.push_back(Centered("sea/whitecaps", Whitecaps()));
    for (int cells = 1; cells < 16; ++cells)
        output.sprites.push_back(Centered(fmt::format("sky/mist_{}", cells), Mist(cells)));
}

} // namespace Bake::Terrain
