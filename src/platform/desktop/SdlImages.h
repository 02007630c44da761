#pragma once

#include "platform/Images.h"

namespace Platform {

/// Pictures through SDL_image; it needs no window.
class SdlImages final : public Images {
public:
    std::optional<Bitmap> Decode(std::string_view bytes) override;
    std::optional<Bitmap> DecodeAtlasPage(std::string_view bytes) override;
    std::string EncodePng(const Bitmap& bitmap) override;
};

} // namespace Platform
