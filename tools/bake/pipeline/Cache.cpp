/*
 * Keeps outputs and bundles as files named by a hash of whatever they depend on. Each `Transfer`
 * lists the fields of one type for `Archive`, which uses the same list to write and to read, so
 * the order of the fields is the format of the stored bytes.
 */
#include "bake/pipeline/Cache.h"

#include "bake/core/Files.h"
#include "bake/pipeline/Archive.h"
#include "bake/pipeline/Qoi.h"

#include <glib.h>

#include <memory>

namespace Bake {

// Cached outputs outlive changes to the pipeline, so a change to how they are stored needs a new version.
constexpr std::string_view FormatVersion = "2";

static void Transfer(Archive& archive, Image& image) {
    // When reading, the string starts empty and `archive` fills it; the image is decoded only
    // after that.
    std::string bytes = archive.IsReading() ? "" : EncodeQoi(image);
    archive(bytes);
    if (archive.IsReading())
        image = DecodeQoi(bytes);
}

// A field that is not listed here is lost on the way through the cache.
static void Transfer(Archive& archive, Sprite& sprite) {
    archive(sprite.name, sprite.image, sprite.density, sprite.pivot, sprite.border, sprite.tappable);
}

static void Transfer(Archive& archive, Sound& sound) {
    archive(sound.name, sound.channels, sound.samples);
}

static void Transfer(Archive& archive, DataFile& file) {
    archive(file.path, file.bytes);
}

static void Transfer(Archive& archive, Output& output) {
    archive(output.sprites, output.sounds, output.files);
}

static void Transfer(Archive& archive, PageEntry& page) {
    archive(page.file, page.width, page.height, page.density);
}

static void Transfer(Archive& archive, SpriteEntry& sprite) {
    archive(sprite.name, sprite.width, sprite.height, sprite.pivot, sprite.trim, sprite.border, sprite.placements,
            sprite.opaque, sprite.outline);
}

static void Transfer(Archive& archive, SoundEntry& sound) {
    archive(sound.name, sound.file, sound.seconds);
}

static void Transfer(Archive& archive, Bundle& bundle) {
    archive(bundle.pages, bundle.sprites, bundle.sounds, bundle.dataFiles);
}

std::string CacheKey(const std::vector<std::string_view>& inputs) {
    const std::unique_ptr<GChecksum, void (*)(GChecksum*)> checksum(g_checksum_new(G_CHECKSUM_SHA1), g_checksum_free);
    const auto add = [&](std::string_view text) {
        g_checksum_update(checksum.get(), reinterpret_cast<const guchar*>(text.data()), std::ssize(text));
    };
    // Being part of each key, a new version makes the old entries unreachable instead of misread.
    add(FormatVersion);
    for (const std::string_view input : inputs) {
        // The lengths keep the borders between inputs apart: "ab", "c" adds ":2:ab:1:c", while
        // "a", "bc" adds ":1:a:2:bc".
        add(':' + std::to_string(input.size()) + ':');
        add(input);
    }
    // The text belongs to the checksum; it is copied into the result before the checksum is freed.
    return g_checksum_get_string(checksum.get());
}

void Cache::Store(const std::string& key, const Output& output) const {
    WriteFile(Path(key), Archive::Save(output));
}

void Cache::Store(const std::string& key, const Bundle& bundle) const {
    WriteFile(Path(key), Archive::Save(bundle));
}

// The bytes carry no mark of their type, so the key must be one under which an output was stored,
// not a bundle.
Output Cache::LoadOutput(const std::string& key) const {
    return Archive::Load<Output>(ReadFile(Path(key)));
}

Bundle Cache::LoadBundle(const std::string& key) const {
    return Archive::Load<Bundle>(ReadFile(Path(key)));
}

// Hashing both texts keeps files of the same name in different bundles apart.
std::filesystem::path Cache::BundleFile(const std::string& key, std::string_view file) const {
    return Path(CacheKey({key, file}));
}

} // namespace Bake
