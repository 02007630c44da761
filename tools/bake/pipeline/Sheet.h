#pragma once

// Contact sheets: many baked sprites with their names in one picture, for looking at.

#include "bake/pipeline/Bundle.h"

namespace Bake {

struct SheetSettings {
    /// Sprites are shown if their names start with one of these.
    std::vector<std::string> prefixes;
    /// Pixels to the art pixel.
    double zoom = 1;
    Pixel backdrop{0x86, 0xB4, 0x8C, 255};
};

/// The bytes of a PNG file, drawn from the pages in the output folder. Throws if no sprite matches.
std::string DrawSheet(const Bundle& bundle, const std::filesystem::path& output, const SheetSettings& settings);

} // namespace Bake
