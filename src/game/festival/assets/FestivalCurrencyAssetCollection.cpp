/*
 * Loads the currency sprites and files each under the last part of its name, so a lookup by
 * currency type or name ends in the same string key.
 */
#include "game/festival/assets/FestivalCurrencyAssetCollection.h"

#include "engine/resources/Resources.h"

namespace KVBFestivalSystem {
namespace {

std::vector<Engine::Sprite> Sprites() {
    std::vector<Engine::Sprite> sprites;
    // These names must match what ToCurrencyName returns, or a lookup by type misses its sprite.
    for (const char* name : {"crate", "citizen", "battery", "token"})
        sprites.push_back(Engine::Resources::GetSprite(std::string("icons/") + name));
    return sprites;
}

} // namespace

std::string ShortName(const Engine::Sprite& sprite) {
    const std::string& name = sprite.Name();
    // For "icons/crate" the slash is at 5, so the name starts at 6. Without a slash, npos + 1
    // wraps to 0 and the whole name is returned.
    return name.substr(name.rfind('/') + 1);
}

FestivalCurrencyAssetCollection::FestivalCurrencyAssetCollection() : AssetCollection(Sprites()) {}

Engine::Sprite FestivalCurrencyAssetCollection::GetAsset(FestivalCurrencyType kind) const {
    return GetAsset(EnumExtentions::ToCurrencyName(kind));
}

std::pair<std::string, Engine::Sprite>
FestivalCurrencyAssetCollection::GetAssetKeyValue(const Engine::Sprite& sprite) const {
    return {ShortName(sprite), sprite};
}

} // namespace KVBFestivalSystem
