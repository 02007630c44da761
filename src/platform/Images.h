#pragma once

#include "platform/Qoi.h"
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
    /// The wanted bands of rows of a QOI picture, as the baker writes atlas pages, into `pixels`, of its size; false
    /// for bytes that are not that picture.
    virtual bool DecodeAtlasBands(QoiBands& bands, const QoiBands::Reader& read, const std::vector<bool>& wanted,
                                  Bitmap& pixels) = 0;
    /// Without its transparency.
    virtual std::string EncodePng(const Bitmap& bitmap) = 0;
};

} // namespace Platform
