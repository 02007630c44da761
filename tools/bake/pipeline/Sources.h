#pragma once

// The table of job sources. The build writes its definition: see ListSources.cmake.

#include "bake/core/Job.h"

namespace Bake {

/// A folder of the baker that turns one kind of content into jobs.
struct Source {
    /// Changes whenever the code that its jobs run does.
    std::string codeHash;
    std::function<void(Planner&)> plan;
};

std::vector<Source> AllSources();

/// Changes whenever the code that packs and writes the jobs' results does.
std::string_view PipelineCodeHash();

} // namespace Bake
