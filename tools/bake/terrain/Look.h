#pragma once

#include "game/content/SurfaceType.h"
#include "game/content/TomlValue.h"

#include <map>

namespace Bake::Terrain {

/// The two tones between which a ground varies.
struct Tones {
    Color dark;
    Color light;
};

/// The colours and temper of an island's landscape: the table `look` of its file.
struct Look {
    explicit Look(const Content::TomlValue& table);

    /// Water from the deepest to the shallowest.
    Color sea;
    Color lagoon;
    Color shallows;
    Color sand;
    Color cliff;
    /// About how much of the coast is cliff, from 0 to 1.
    float cliffs;
    /// The beach takes its tones from the sand.
    std::map<KVBEnums::SurfaceType, Tones> grounds;
};

} // namespace Bake::Terrain
