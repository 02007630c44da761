#include "bake/terrain/IslandSource.h"
#include "bake/terrain/Landscape.h"

#include <gmock/gmock.h>

namespace Bake::Terrain {
namespace {

using KVBEnums::SurfaceType;

// The coast is rounded and rough, but no house may hang over the sea, no boathouse stand on the sand, and the sea
// beside the land looks like sea rather than a beach that cannot be built on.
TEST(Landscape, ShowsLandUnderEveryCellOfLandAndWaterUnderEveryCellOfWater) {
    constexpr Color Red{0.8f, 0.1f, 0.1f}, Green{0.1f, 0.8f, 0.1f}, Blue{0.1f, 0.1f, 0.8f}, Yellow{0.8f, 0.8f, 0.1f};
    const auto islands = IslandSource::LoadAll(Planner(CONTENT_SOURCE));
    ASSERT_FALSE(islands.empty());
    for (auto [island, look, input] : islands) {
        look.sea = look.lagoon = look.shallows = Blue;
        look.cliff = Yellow;
        for (auto& [surface, tones] : look.grounds)
            tones = surface == SurfaceType::Beach ? Tones{Red, Red} : Tones{Green, Green};
        const Landscape landscape(island, look);
        const auto pixelAt = [&](float u, float v) {
            const Rect spot = Rect::FromCenter(Content::PositionOf(u, v) * Vector2(1, -1), {4, 4});
            return landscape.Picture(spot, 4).At(0, 0);
        };
        const auto isWet = [&](float u, float v) {
            const Pixel pixel = pixelAt(u, v);
            // Surf is white and flowers are pale too, but warmer.
            return pixel.b > 128 && pixel.b >= pixel.r;
        };
        // Grass or sand; a cliff's face may hide the water, but it is no ground to build on.
        const auto isGround = [&](float u, float v) {
            const Pixel pixel = pixelAt(u, v);
            return std::max(pixel.r, pixel.g) > pixel.b + 80 && std::abs(pixel.r - pixel.g) > 80;
        };
        const auto isSea = [&](int u, int v) { return !IsLandOrBeach(island.map.GroundAt({u, v})); };

        std::vector<std::pair<int, int>> wetCorners, dryWater, drySea;
        int seaBeside = 0;
        for (int v = 0; v <= island.map.Size().v; ++v) {
            for (int u = 0; u <= island.map.Size().u; ++u) {
                int land = 0;
                for (int i = 0; i < 4; ++i)
                    land += IsLandOrBeach(island.map.SurfaceAt({u - i % 2, v - i / 2}));
                if (land > 0 && land < 4 && isWet(u, v))
                    wetCorners.emplace_back(u, v);
                if (island.map.SurfaceAt({u, v}) == SurfaceType::Water && !isWet(u + 0.5f, v + 0.5f))
                    dryWater.emplace_back(u, v);
                // Land on one side only: the coast runs straight past the cell.
                const int landSides = !isSea(u - 1, v) + !isSea(u + 1, v) + !isSea(u, v - 1) + !isSea(u, v + 1);
                if (isSea(u, v) && landSides == 1) {
                    ++seaBeside;
                    if (isGround(u + 0.5f, v + 0.5f))
                        drySea.emplace_back(u, v);
                }
            }
        }
        EXPECT_THAT(wetCorners, testing::IsEmpty()) << NameOf(island.island);
        EXPECT_THAT(dryWater, testing::IsEmpty()) << NameOf(island.island);
        // Where the ground overhangs a bank that faces the viewer, its lip may reach the middle of a cell of sea.
        EXPECT_LT(drySea.size() * 20, seaBeside) << NameOf(island.island) << testing::PrintToString(drySea);
    }
}

} // namespace
} // namespace Bake::Terrain
