/*
 * Generates the keys of the shop's pictures from a short list of kinds and sizes, with the sprite
 * path following from the key.
 */
#include "game/shell/assets/CurrencyPackSpriteAssetCollection.h"

#include "engine/resources/Resources.h"

using Engine::Resources::GetSprite;

namespace {

std::vector<CurrencyPackSpriteAssetCollection::SerializableDictionary> Packs() {
    std::vector<CurrencyPackSpriteAssetCollection::SerializableDictionary> packs;
    const auto add = [&](const std::string& key) { packs.emplace_back(key, GetSprite("packs/" + key)); };
    // Sizes count from 1: "cranes" with 4 gives "panel_cranes" and "cranes1" to "cranes4", which
    // leaves "cranes5" free for the extra entry below.
    for (const auto& [kind, sizes] : {std::pair("gold", 6), {"cash", 6}, {"cranes", 4}, {"starter", 3}}) {
        add(fmt::format("panel_{}", kind));
        for (int size = 1; size <= sizes; ++size)
            add(fmt::format("{}{}", kind, size));
    }
    // The one crane that is sold for gold.
    packs.emplace_back("cranes5", GetSprite("packs/cranes1"));
    return packs;
}

} // namespace

CurrencyPackSpriteAssetCollection::CurrencyPackSpriteAssetCollection() : DictionaryAssetCollection(Packs()) {}
