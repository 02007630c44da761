#pragma once

#include <filesystem>
#include <string>

namespace Engine {

/// A sound that can be played. One without a name is none.
struct AudioClip {
    std::string name;
    std::filesystem::path file;
    /// In seconds.
    float length = 0;

    explicit operator bool() const { return !name.empty(); }
};

} // namespace Engine
