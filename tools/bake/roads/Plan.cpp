// The sixteen pieces of each kind of road.

#include "bake/roads/RoadPiece.h"
#include "game/content/WorldPieces.h"

namespace Bake::Roads {

// Adds one job for each road definition, or none if there are no world files. When run, a job
// walks the road's sprite names, whose index is the neighbour mask, and paints a piece for each,
// plus a front railing where the foreground name isn't empty.
void Plan(Planner& planner) {
    if (planner.List("world", ".toml").empty())
        return;
    const auto pieces = Content::LoadWorldPieces([&](const std::string& path) { return planner.Read(path); });
    for (const Content::RoadDefinition& road : pieces.roads) {
        // Captures a copy of the road, since `pieces` is gone once planning returns.
        const auto paint = [road](Output& output, const SpriteLibrary&) {
            for (int mask = 0; mask < std::ssize(road.sprites); ++mask) {
                const RoadPiece piece(road.type, mask);
                output.sprites.push_back(piece.Paint(road.sprites[mask]));
                if (!road.foreground[mask].empty())
                    output.sprites.push_back(piece.PaintFront(road.foreground[mask]));
            }
        };
        planner.Add({.name = "roads/" + road.name,
                     .group = "roads",
                     .input = std::to_string(road.type) + road.sprites[0] + road.foreground[0],
                     .run = paint});
    }
}

} // namespace Bake::Roads
