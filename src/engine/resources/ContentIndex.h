#pragma once

#include "base/OrderedMap.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "platform/Files.h"

#include <optional>

namespace Engine {

/// What the baker has made, as listed in its index; see docs/baked-content.md. A sprite's line is read when it is first
/// asked for, and its page's pixels where they are first drawn from, a band of rows at a time, unless the screen is
/// covered: then the pages wait to be loaded ahead, whole.
class ContentIndex {
public:
    explicit ContentIndex(const Platform::Path& folder);

    Sprite FindSprite(std::string_view name);
    AudioClip FindClip(std::string_view name) const;

    /// Frees, once the next frame has been drawn, every page that it did not draw.
    void UnloadUnused();
    /// After each frame is drawn.
    void FrameDrawn();

    void SetCovered(bool covered);
    /// Loads pages that were asked for while covered, up to `pixels` of them but at least one; tells whether more wait.
    bool LoadAwaited(std::int64_t pixels);
    bool HasAwaited() const { return !_shelf->awaited.empty(); }

private:
    struct Shelf;

    struct Page {
        Platform::Path file;
        Platform::PixelSize size;
        int density;
        Shelf* shelf;
        TexturePtr texture;
        std::int64_t lastDrawn = -1;
        bool isAwaited = false;

        TexturePtr Get();
        void Load();
    };

    /// What the pages share.
    struct Shelf {
        std::vector<std::shared_ptr<Page>> pages;
        std::vector<Page*> awaited;
        /// The frame in which pages were last asked to be unloaded.
        std::optional<std::int64_t> unloadAfter;
        bool isCovered = false;
    };

    struct SpriteEntry {
        std::string_view fields;
        Sprite sprite;
    };

    Sprite ReadSprite(std::string_view name, std::string_view fields) const;

    std::string _text;
    std::unique_ptr<Shelf> _shelf = std::make_unique<Shelf>();
    OrderedMap<std::string, SpriteEntry> _sprites;
    OrderedMap<std::string, AudioClip> _clips;
};

} // namespace Engine
