// Gathers the buildings' English names, which stand in their entries, into a file of the English texts.

#include "bake/core/Job.h"

#include <fmt/format.h>
#include <toml++/toml.h>

namespace Bake::Names {

void Plan(Planner& planner) {
    std::string texts;
    for (const std::filesystem::path& file : planner.List("buildings", ".toml")) {
        const toml::table entries = toml::parse(planner.Read(file), file.string());
        for (const auto& [key, entry] : entries)
            if (const auto name = entry.at_path("name").value<std::string>())
                texts += fmt::format("building.{} = {}\n", key.str(), *name);
    }
    planner.Add({.name = "building names",
                 .group = "names",
                 .input = texts,
                 .run = [texts](Output& output, const SpriteLibrary&) {
                     output.files.push_back({"text/en/building_names.txt", texts});
                 }});
}

} // namespace Bake::Names
