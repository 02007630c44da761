#pragma once

// The QOI image format, which atlas pages and cached pictures are stored in.

#include "bake/core/Image.h"

#include <string>
#include <string_view>

namespace Bake {

std::string EncodeQoi(const Image& image);

/// Throws if the bytes end early.
Image DecodeQoi(std::string_view bytes);

} // namespace Bake
