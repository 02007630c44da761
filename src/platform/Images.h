#pragma once

#include "platform/canvas/Bitmap.h"

#include <optional>
#include <string>

namespace Platform {

/// Between picture files and pixels.
class Images {
public:
    virtual ~Images() = default;

    /// Nothing for bytes that are not a PNG or JPEG picture of a sane size.
    virtual std::optional<Bitmap> Decode(std::string_view bytes) = 0;
    /// The same for the QOI pictures that the baker writes.
    virtual std::optional<Bitmap> DecodeAtlasPage(std::string_view bytes) = 0;
    /// Without its transparency.
    virtual std::string EncodePng(const Bitmap& bitmap) = 0;
};

} // namespace Platform
