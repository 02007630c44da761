// The sea, ground and coast of every island, and the weather above them.

#include "bake/terrain/IslandSource.h"
#include "bake/terrain/Mosaic.h"
#include "bake/terrain/Weather.h"

#include <fmt/format.h>

namespace Bake::Terrain {

void Plan(Planner& planner) {
    for (const IslandSource& island : IslandSource::LoadAll(planner)) {
        const std::string group = fmt::format("terrain-{}", NameOf(island.definition.island));
        planner.Add({.name = group, .group = group, .input = island.input, .run = [island](Output& output, auto&) {
                         Mosaic::Cut(island.definition, Landscape(island.definition, island.look), output);
                     }});
    }
    planner.Add({.name = "weather", .group = "weather", .run = [](Output& output, auto&) { PaintWeather(output); }});
}

} // namespace Bake::Terrain
