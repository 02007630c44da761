#pragma once

#include "bake/core/Job.h"

#include <array>

namespace Bake {

struct PageEntry {
    std::string file;
    int width = 0, height = 0, density = 1;
};

/// Where the trimmed part of a sprite lies, in page pixels.
struct Placement {
    int page = 0, x = 0, y = 0;
};

struct SpriteEntry {
    std::string name;
    int width = 0, height = 0;
    Point pivot;
    Area trim;
    Border border;
    /// For density 1 and 2.
    std::array<Placement, 2> placements;
    bool opaque = false;
    std::vector<Point> outline;
};

struct SoundEntry {
    std::string name;
    std::string file;
    double seconds = 0;
};

/// The description of baked files: those of one group, or of all the content.
struct Bundle {
    std::vector<PageEntry> pages;
    std::vector<SpriteEntry> sprites;
    std::vector<SoundEntry> sounds;
    std::vector<std::string> dataFiles;

    void Append(const Bundle& other);
    /// The pages' and the sounds' files, and the data files.
    std::vector<std::string> Files() const;
    /// The text of `index.txt`. Throws if a name is unusable or used twice.
    std::string Index() const;
};

} // namespace Bake
