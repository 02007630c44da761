#pragma once

// Whole-file reading and writing. Every failure throws.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Bake {

std::string ReadFile(const std::filesystem::path& file);

/// Replaces a file in one step, so that no reader sees half of it, and makes its folder if need be.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

/// The files below a folder, sorted and relative to it; none if there is no such folder.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder);

} // namespace Bake
