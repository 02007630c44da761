#pragma once

// A picture of an island with its scenery and a sample town, for looking at without playing.

#include "bake/pipeline/Bundle.h"
#include "base/geometry/Vector.h"

#include <optional>

namespace Bake::Preview {

struct IslandPictureSettings {
    /// Its name, or "all" for the world map.
    std::string island;
    /// Pixels to the world unit. Without it the picture shows the whole island.
    std::optional<float> zoom;
    /// With a zoom, the grid point in the middle; by default that of the town.
    std::optional<Vector2> center;
};

/// The bytes of a PNG file, drawn from the output folder as the game would load it.
std::string DrawIsland(const Bundle& bundle, const std::filesystem::path& output,
                       const IslandPictureSettings& settings);

} // namespace Bake::Preview
