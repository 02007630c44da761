/*
 * Renders an island's ground at a small scale, then pastes landmarks and scattered trees on it as
 * shrunken sprites. The figures are chosen and sorted as grid points first, and then each is
 * placed in pixels of the enlarged picture, which is halved at the end. World positions have y
 * upward and the picture has it downward, so the island's centre and the figures' positions are
 * flipped alike.
 */
#include "bake/worldmap/IslandPortrait.h"

#include "bake/paint/Paint.h"
#include "bake/terrain/Landscape.h"

#include <fmt/format.h>

namespace Bake::Worldmap {

using Content::Cell;

namespace {

constexpr float UnitsPerArtPixel = 26;
constexpr float Relief = 3;
/// It is painted at twice the density that it is stored at, which smooths the ground's grain.
constexpr float Samples = 4;
/// Cells between the places where a tree may stand.
constexpr int TreeSpacing = 5;
constexpr float TreeScale = 0.24f;

struct Figure {
    const Sprite* sprite;
    /// Of its middle, as a grid point.
    Vector2 point;
    /// Its footprint's width in cells.
    float size;
    float scale;

    /// In cells, at the size at which it is shown.
    float Reach() const { return size * scale * UnitsPerArtPixel / 2; }
};

std::vector<Figure> ChooseFigures(const Content::IslandDefinition& island,
                                  const std::vector<Content::SceneryDefinition>& scenery,
                                  const SpriteLibrary& library) {
    std::vector<Figure> figures;
    // The initialiser runs for every island, so each needs at least one fallback chest cell,
    // though only one island shows the village.
    if (const Cell home = island.fallbackChestCells.back(); island.island == Island::GoneGreenlands)
        figures.push_back({&library.at("landmarks/village"), Vector2(home.u - 8, home.v - 8), 3, 0.25f});
    for (const Content::LandmarkDefinition& landmark : island.landmarks) {
        const float size = landmark.size.u;
        // The cell is the corner with the highest u and v: a size of 4 at cell 10 has its middle
        // at 9. Dividing by the root tempers the growth of large landmarks: size 1 is scaled by
        // 0.34, size 4 by 0.17.
        figures.push_back({&library.at(landmark.sprite),
                           Vector2(landmark.cell.u + 1 - size / 2, landmark.cell.v + 1 - size / 2), size,
                           0.34f / std::sqrt(size)});
    }
    // Copied before any tree is added, so trees keep clear of the sights but not of one another.
    const std::vector<Figure> sights = figures;

    for (int v = 0; v < island.map.Size().v; v += TreeSpacing) {
        for (int u = 0; u < island.map.Size().u; u += TreeSpacing) {
            const auto chance = [&](int seed, std::size_t count) {
                return static_cast<int>(Paint::Chance(u, v, seed) * count);
            };
            const Cell cell{u + chance(1, TreeSpacing), v + chance(2, TreeSpacing)};
            const Vector2 point(cell.u, cell.v);
            const auto surface = island.map.GroundAt(cell);
            std::vector<const Sprite*> choices;
            for (const Content::SceneryDefinition& item : scenery)
                if (item.surface == surface && (item.island == Island::None || item.island == island.island))
                    choices.push_back(&library.at(item.sprite));
            const bool isClear = std::ranges::none_of(
                sights, [&](const Figure& sight) { return Distance(sight.point, point) < sight.Reach() + 3; });
            if (isClear && IsLandOrBeach(surface) && !choices.empty() && Paint::Noise(point / 13, 3) > -0.1f)
                figures.push_back({choices[chance(4, choices.size())], point, 1, TreeScale});
        }
    }
    // Figures are drawn in this order, so a larger sum covers a smaller one, and equal sums keep
    // the order in which they were added.
    std::ranges::stable_sort(figures, {}, [](const Figure& figure) { return figure.point.x + figure.point.y; });
    return figures;
}

} // namespace

Sprite PaintPortrait(const Terrain::IslandSource& island, const std::vector<Content::SceneryDefinition>& scenery,
                     const SpriteLibrary& library) {
    const Rect bounds = island.definition.bounds;
    // In art pixels. The 40 extra rows are shared evenly above and below, because the area is
    // centred on the island.
    const Vector2 size(std::ceil(bounds.width / UnitsPerArtPixel), std::ceil(bounds.height / UnitsPerArtPixel) + 40);
    const Rect area = Rect::FromCenter(bounds.Center() * Vector2(1, -1), size * UnitsPerArtPixel);
    const float pixel = UnitsPerArtPixel / Samples;
    Image image = Terrain::Landscape(island.definition, island.look, Relief).Picture(area, pixel, true);

    for (const auto& [sprite, point, footprint, scale] : ChooseFigures(island.definition, scenery, library)) {
        const Vector2 middle = (Content::PositionOf(point.x, point.y) * Vector2(1, -1) - area.Min()) / pixel;
        // The pivot lands half the footprint's height below the middle. It is measured in units
        // rather than pixels, so the density matters only for the size below.
        const Vector2 corner =
            middle - Vector2(sprite->pivot.x, sprite->pivot.y - footprint * Content::CellSize.y / 2) * scale * Samples;
        const auto scaled = [&](int pixels) { return Math::CeilToInt(pixels * scale * Samples / sprite->density); };
        image.Draw(sprite->image.Resized(scaled(sprite->image.Width()), scaled(sprite->image.Height())),
                   Math::RoundToInt(corner.x), Math::RoundToInt(corner.y));
    }
    // The picture goes from four pixels per art pixel to two, while the pivot stays in art pixels.
    return {.name = fmt::format("map/{}", NameOf(island.definition.island)),
            .image = image.Resized(size.x * 2, size.y * 2),
            .pivot = {size.x / 2, size.y / 2}};
}

} // namespace Bake::Worldmap
