#pragma once

#include "platform/canvas/Bitmap.h"

#include <optional>
#include <string_view>

namespace Platform {

/// Decodes a QOI picture, as the baker writes atlas pages, straight into premultiplied pixels: one pass over the bytes
/// and one write of each pixel, where a general decoder and a conversion would take several. Nothing for bytes that end
/// early, or for a picture larger than `longestSide` either way.
std::optional<Bitmap> DecodeQoi(std::string_view bytes, int longestSide);

} // namespace Platform
