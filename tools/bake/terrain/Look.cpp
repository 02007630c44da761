/*
 * Turns an island's `look` table into colours and a pair of tones for each ground it names.
 */
#include "bake/terrain/Look.h"

#include "bake/paint/Paint.h"

namespace Bake::Terrain {

using KVBEnums::SurfaceType;

Look::Look(const Content::TomlValue& table)
    : sea(table["sea"].Colour()), lagoon(table["lagoon"].Colour()), shallows(table["shallows"].Colour()),
      sand(table["sand"].Colour()), cliff(table["cliff"].Colour()), cliffs(table["cliffs"].Float()) {
    // A new ground's name must be added here as well as fall within the loop below.
    table.AllowOnly({"sea", "lagoon", "shallows", "sand", "cliff", "cliffs", "Grass", "Desert", "Jungle", "Rock",
                     "Soil", "Canyon", "Snow"});
    grounds[SurfaceType::Beach] = {sand * Color{0.97f, 0.95f, 0.9f}, Paint::Mix(sand, Color::White, 0.15f)};
    // Steps through the enum by number. A ground missing from the table gets no entry, and
    // `Landscape` throws if the island has that ground.
    for (auto surface = SurfaceType::Grass; surface <= SurfaceType::Snow; surface = SurfaceType(int(surface) + 1))
        if (const Content::TomlValue* tones = table.Find(NameOf(surface)))
            grounds[surface] = {tones->Items(2)[0].Colour(), tones->Items(2)[1].Colour()};
}

} // namespace Bake::Terrain
