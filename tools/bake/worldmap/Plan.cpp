// The world map: a chart, and a portrait of each island to lay on it.

#include "bake/worldmap/Chart.h"
#include "bake/worldmap/IslandPortrait.h"
#include "game/content/BuildingCatalogue.h"

#include <fmt/format.h>

namespace Bake::Worldmap {

// Adds a portrait job for each island, then a single job for the sea once every passage is known.
// Without islands there is no map at all.
void Plan(Planner& planner) {
    const std::vector<Terrain::IslandSource> islands = Terrain::IslandSource::LoadAll(planner);
    if (islands.empty())
        return;
    const Content::ReadFile read = [&](const std::string& path) { return planner.Read(path); };
    const auto scenery = Content::LoadWorldPieces(read).scenery;

    std::map<Island, Vector2> places;
    for (const Terrain::IslandSource& island : islands) {
        places[island.definition.island] = island.definition.mapPosition;
        // Captured by value, so that the job keeps its own island and scenery after this loop has
        // moved on.
        const auto paint = [island, scenery](Output& output, const SpriteLibrary& library) {
            output.sprites.push_back(PaintPortrait(island, scenery, library));
        };
        // The trees are chosen from the scenery file, so its text belongs to the input alongside
        // the island's own.
        planner.Add({.name = fmt::format("map/{}", NameOf(island.definition.island)),
                     .group = "map",
                     .input = island.input + read("world/scenery.toml"),
                     .run = paint,
                     .uses = {"world-scenery", "landmarks-landmarks"}});
    }

    std::vector<Passage> passages;
    std::string input;
    const auto catalogue = Content::BuildingCatalogue::Load(read);
    for (const Content::BuildingDefinition& building : catalogue.All()) {
        if (building.kind != Content::BuildingKind::Unlock)
            continue;
        // These references point into the vector and must be done with before the next passage is
        // added, which may move its elements.
        const auto& [from, to] = passages.emplace_back(places[building.island], places[building.unlocksIsland]);
        // The chart's input is the ends of its passages, so moving a linked island on the map
        // changes it.
        input += fmt::format("{} {} {} {}\n", from.x, from.y, to.x, to.y);
    }
    planner.Add({.name = "map/sea", .group = "map", .input = input, .run = [passages](Output& output, auto&) {
                     output.sprites.push_back(PaintChart(passages));
                 }});
}

} // namespace Bake::Worldmap
