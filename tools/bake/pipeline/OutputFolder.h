#pragma once

#include <filesystem>
#include <set>
#include <string_view>

namespace Bake {

/// The folder that the game reads. Files that are already right are left untouched.
class OutputFolder {
public:
    /// Throws if the folder holds files that are not the baker's, since `RemoveOthers` would delete them.
    explicit OutputFolder(std::filesystem::path folder);

    void Write(const std::filesystem::path& file, std::string_view bytes);
    /// Gives a file the bytes of one that never changes: by a hard link if possible, else by a copy.
    void Link(const std::filesystem::path& file, const std::filesystem::path& original);
    /// Deletes what earlier bakes left and this one has neither written nor linked.
    void RemoveOthers() const;

private:
    std::filesystem::path _folder;
    std::set<std::filesystem::path> _files;
};

} // namespace Bake
