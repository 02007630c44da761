#pragma once

#include "platform/Images.h"

namespace Platform {

/// Pictures through SDL_image; it needs no window.
class SdlImages final : public Images {
public:
    std::optional<Bitmap> Decode(std::string_view bytes) override;
    bool DecodeAtlasBands(QoiBands& bands, const QoiBands::Reader& read, const std::vector<bool>& wanted,
                          Bitmap& pixels) override;
    std::string EncodePng(const Bitmap& bitmap) override;
};

} // namespace Platform
