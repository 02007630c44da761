/*
 * Brings the output folder in line with one bake. Write and Link note each file's name in _files
 * and leave a file alone if it is already right. RemoveOthers then deletes whatever was not noted,
 * apart from the fonts, so it must come after the last of them.
 */
#include "bake/pipeline/OutputFolder.h"

#include "bake/core/Files.h"

namespace fs = std::filesystem;

namespace Bake {
namespace {

constexpr std::string_view Marker = ".baked";

/// Everything in the folder but the fonts, which the build links there.
std::vector<fs::path> ListBakedFiles(const fs::path& folder) {
    std::vector<fs::path> files = ListFiles(folder);
    std::erase_if(files, [](const fs::path& file) { return *file.begin() == "fonts"; });
    return files;
}

} // namespace

OutputFolder::OutputFolder(fs::path folder) : _folder(std::move(folder)) {
    if (!fs::exists(_folder / Marker) && !ListBakedFiles(_folder).empty())
        throw std::runtime_error(_folder.string() + " is neither empty nor a folder of baked content");
    // Going through Write also notes the marker in _files, so that RemoveOthers keeps it for the
    // next bake.
    Write(Marker, "");
}

void OutputFolder::Write(const fs::path& file, std::string_view bytes) {
    _files.insert(file);
    const fs::path target = _folder / file;
    if (!fs::exists(target) || ReadFile(target) != bytes)
        WriteFile(target, bytes);
}

void OutputFolder::Link(const fs::path& file, const fs::path& original) {
    _files.insert(file);
    const fs::path target = _folder / file;
    std::error_code failure;
    if (fs::equivalent(target, original, failure))
        return;
    fs::create_directories(target.parent_path());
    // A link cannot be made under a name that is taken, so it is made beside the target and
    // renamed over it, which keeps the old file in place until then.
    const fs::path draft = target.string() + ".link";
    fs::create_hard_link(original, draft, failure);
    if (failure)
        Write(file, ReadFile(original));
    else
        fs::rename(draft, target);
}

void OutputFolder::RemoveOthers() const {
    for (const fs::path& file : ListBakedFiles(_folder))
        if (!_files.contains(file))
            fs::remove(_folder / file);
}

} // namespace Bake
