/*
 * Gathers, for each island file, its parsed definition, its look and the text that stands for its
 * inputs. The file's stem picks the island, and a stem that matches none stops the load.
 */
#include "bake/terrain/IslandSource.h"

#include <fmt/format.h>

namespace Bake::Terrain {

std::vector<IslandSource> IslandSource::LoadAll(const Planner& planner) {
    std::vector<IslandSource> islands;
    for (const auto& file : planner.List("islands", ".toml")) {
        const auto name = std::ranges::find(IslandNames, file.stem().string());
        if (name == IslandNames.end())
            throw Content::ContentError(file.string(), 1, "there is no island of this name");
        // Filled by `read` through a reference while the definition loads, so it may be moved out
        // only after that.
        std::string input;
        const Content::ReadFile read = [&](const std::string& path) {
            std::string text = planner.Read(path);
            input += text;
            return text;
        };
        // The position in `IslandNames` becomes the enum value, so both must keep the same order.
        auto definition = Content::LoadIsland(read, static_cast<Island>(name - IslandNames.begin()));
        // The bounds come from the game's code, which a job's key does not cover.
        const auto [x, y, width, height] = definition.bounds;
        input += fmt::format("{} {} {} {}", x, y, width, height);
        Look look(Content::TomlValue::Parse(planner.Read(file), file.string())["look"]);
        islands.push_back({std::move(definition), std::move(look), std::move(input)});
    }
    return islands;
}

} // namespace Bake::Terrain
