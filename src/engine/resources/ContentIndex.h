#pragma once

#include "base/OrderedMap.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "platform/Files.h"

namespace Engine {

/// What the baker has made, as listed in its index; see docs/baked-content.md. A sprite's line is read when it is first
/// asked for, and its page when it is first drawn.
class ContentIndex {
public:
    explicit ContentIndex(const Platform::Path& folder);

    Sprite FindSprite(std::string_view name);
    AudioClip FindClip(std::string_view name) const;
    void UnloadPages();

private:
    struct Page {
        Platform::Path file;
        Platform::PixelSize size;
        int density;
        TexturePtr texture;

        TexturePtr Load();
    };

    struct SpriteEntry {
        std::string_view fields;
        Sprite sprite;
    };

    Sprite ReadSprite(std::string_view name, std::string_view fields) const;

    std::string _text;
    std::vector<std::shared_ptr<Page>> _pages;
    OrderedMap<std::string, SpriteEntry> _sprites;
    OrderedMap<std::string, AudioClip> _clips;
};

} // namespace Engine
