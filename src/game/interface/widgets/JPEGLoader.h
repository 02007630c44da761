#pragma once

#include "engine/render/Sprite.h"
#include "platform/Images.h"
#include "platform/Services.h"

namespace KVB::JPEGLoader {

/// A sprite of the whole picture with its pivot at the top left; a null one for bytes that are no picture.
inline Engine::Sprite LoadSprite(std::string name, std::string_view bytes) {
    std::optional<Platform::Bitmap> pixels = Platform::Get<Platform::Images>().Decode(bytes);
    if (!pixels)
        return {};
    return Engine::Sprite::FromTexture(std::move(name), std::make_shared<Engine::Texture>(std::move(*pixels)), {0, 1});
}

} // namespace KVB::JPEGLoader
