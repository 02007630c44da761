#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Support {

/// Reads the code for the translation keys that it asks for: those given to the translation's factories and to the
/// kit's wordings, handed on through the game's own functions, or kept in the constants and functions that such a call
/// names. Each comes with the name of the file that uses it; a key put together at run time comes as a regular
/// expression between slashes, such as "/surfacetype_.+/".
std::multimap<std::string, std::string> KeysAskedFor(const std::vector<std::filesystem::path>& folders);

} // namespace Support
