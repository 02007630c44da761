/*
 * Gives planning code its view of the content folder, resolving each path it is handed against
 * that root before reading from disk.
 */
#include "bake/core/Job.h"

#include "bake/core/Files.h"

namespace Bake {

std::vector<std::filesystem::path> Planner::List(const std::filesystem::path& folder,
                                                 std::string_view extension) const {
    std::vector<std::filesystem::path> files;
    // The folder goes back in front of each match, so a listed path can be passed straight to
    // `Read`.
    for (const auto& file : ListFiles(_content / folder))
        if (file.extension() == extension)
            files.push_back(folder / file);
    return files;
}

std::string Planner::Read(const std::filesystem::path& file) const {
    return ReadFile(_content / file);
}

} // namespace Bake
