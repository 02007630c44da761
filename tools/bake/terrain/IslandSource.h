#pragma once

#include "bake/core/Job.h"
#include "bake/terrain/Look.h"
#include "game/content/IslandDefinition.h"

namespace Bake::Terrain {

/// An island as the baker reads it.
struct IslandSource {
    Content::IslandDefinition definition;
    Look look;
    /// What a job that paints it depends on.
    std::string input;

    static std::vector<IslandSource> LoadAll(const Planner& planner);
};

} // namespace Bake::Terrain
