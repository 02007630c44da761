/*
 * Reads, writes and lists files for the rest of the program, each in a single call. Writing goes
 * through a draft beside the target, which takes the target's name only once it is complete.
 */
#include "bake/core/Files.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <random>

namespace fs = std::filesystem;

namespace Bake {

std::string ReadFile(const fs::path& file) {
    std::string bytes(fs::file_size(file), '\0');
    // Reading fewer bytes than the size taken beforehand counts as a failure too.
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        throw std::runtime_error("cannot read " + file.string());
    return bytes;
}

void WriteFile(const fs::path& file, std::string_view bytes) {
    // A bare file name has no parent path until it is made absolute.
    fs::create_directories(fs::absolute(file).parent_path());
    // The random part keeps two writers of the same file from sharing a draft.
    const fs::path draft = fmt::format("{}.{:x}.draft", file.string(), std::random_device()());
    // Flushing brings out errors that buffered bytes would hide until after the check.
    if (!std::ofstream(draft, std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush())
        throw std::runtime_error("cannot write " + file.string());
    fs::rename(draft, file);
}

std::vector<fs::path> ListFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    if (fs::is_directory(folder))
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file())
                files.push_back(entry.path().lexically_relative(folder));
    // The file system promises no order.
    std::ranges::sort(files);
    return files;
}

} // namespace Bake
