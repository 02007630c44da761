#include "bake/terrain/IslandSource.h"
#include "bake/terrain/Landscape.h"

#include <gmock/gmock.h>

namespace Bake::Terrain {
namespace {

using KVBEnums::SurfaceType;

// The coast is rounded and rough, but no house may hang over the sea, and no boathouse stand on the sand.
TEST(Landscape, ShowsLandUnderEveryCellOfLandAndWaterUnderEveryCellOfWater) {
    constexpr Color Red{0.8f, 0.1f, 0.1f}, Green{0.1f, 0.8f, 0.1f}, Blue{0.1f, 0.1f, 0.8f};
    const auto islands = IslandSource::LoadAll(Planner(CONTENT_SOURCE));
    ASSERT_FALSE(islands.empty());
    for (auto [island, look, input] : islands) {
        look.sea = look.lagoon = look.shallows = Blue;
        look.cliff = Red;
        for (auto& [surface, tones] : look.grounds)
            tones = surface == SurfaceType::Beach ? Tones{Red, Red} : Tones{Green, Green};
        const Landscape landscape(island, look);
        const auto isWet = [&](float u, float v) {
            const Rect spot = Rect::FromCenter(Content::PositionOf(u, v) * Vector2(1, -1), {4, 4});
            const Pixel pixel = landscape.Picture(spot, 4).At(0, 0);
            // Surf is white and flowers are pale too, but warmer.
            return pixel.b > 128 && pixel.b >= pixel.r;
        };

        std::vector<std::pair<int, int>> wetCorners, dryWater;
        for (int v = 0; v <= island.map.Size().v; ++v) {
            for (int u = 0; u <= island.map.Size().u; ++u) {
                int land = 0;
                for (int i = 0; i < 4; ++i)
                    land += IsLandOrBeach(island.map.SurfaceAt({u - i % 2, v - i / 2}));
                if (land > 0 && land < 4 && isWet(u, v))
                    wetCorners.emplace_back(u, v);
                if (island.map.SurfaceAt({u, v}) == SurfaceType::Water && !isWet(u + 0.5f, v + 0.5f))
                    dryWater.emplace_back(u, v);
            }
        }
        EXPECT_THAT(wetCorners, testing::IsEmpty()) << NameOf(island.island);
        EXPECT_THAT(dryWater, testing::IsEmpty()) << NameOf(island.island);
    }
}

} // namespace
} // namespace Bake::Terrain
