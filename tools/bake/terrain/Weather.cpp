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

/// A heap of soft puffs on a flat base, thin enough for the town to show through.
Image Cloud(int seed) {
    constexpr Vector2 Size{400, 190};
    constexpr int Puffs = 9;
    const auto density = [&](Vector2 p) {
        float sum = 0;
        for (int puff = 0; puff < Puffs; ++puff) {
            const float along = (puff + Chance(puff, 0, seed) * 0.8f) / Puffs;
            const float radius = 22 + std::sin(along * Math::Pi) * (16 + Chance(puff, 1, seed) * 30);
            const Vector2 center(60 + along * 285, 138 - radius * (0.3f + Chance(puff, 2, seed) * 0.55f));
            sum += std::exp((radius - ((p - center) * Vector2(0.88f, 1)).Length()) / 5);
        }
        return std::min(std::log(sum + 1e-20f) * 5, (160 - p.y) * 0.7f) + Noise(p / 14, seed) * 2;
    };
    return Painted(Size.x, Size.y, [&](Vector2 p) {
        const float shade = Ramp(70, 160, p.y) * 0.7f + Ramp(0, 16, density(p - Vector2(9, 11)) - density(p)) * 0.3f;
        return Mix(Color::White, Color::FromRgb(0xD3E3F5), shade).WithAlpha(0.8f * Ramp(-5, 13, density(p)));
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
