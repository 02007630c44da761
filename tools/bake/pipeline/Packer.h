#pragma once

// Turns what the jobs of a group made into the files that the game reads.

#include "bake/pipeline/Bundle.h"

namespace Bake {

using FileSink = std::function<void(const std::string& file, std::string_view bytes)>;

/// Trims and packs the sprites, encodes the pages and sounds, hands each file to `sink`, and describes them all.
Bundle Pack(const std::string& group, const Output& output, const FileSink& sink);

} // namespace Bake
