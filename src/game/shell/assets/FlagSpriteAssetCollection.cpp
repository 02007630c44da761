/*
 * Makes one flag entry for each available culture, so a new culture needs a picture but no change
 * here.
 */
#include "game/shell/assets/FlagSpriteAssetCollection.h"

#include "engine/resources/Resources.h"
#include "framework/localization/Cultures.h"

using namespace KVB::Translation;

namespace {

std::vector<FlagSpriteAssetCollection::SerializableDictionary> Flags() {
    std::vector<FlagSpriteAssetCollection::SerializableDictionary> flags;
    for (const Localization::Culture& culture : Localization::AvailableCultures()) {
        // Each culture must have at least one name. The key is the full locale, the picture goes
        // by language alone: "en-US" uses "flags/en".
        const std::string& locale = culture.Names.front();
        flags.emplace_back(
            locale, Engine::Resources::GetSprite(fmt::format("flags/{}", Localization::SplitLocale(locale).language)));
    }
    return flags;
}

} // namespace

FlagSpriteAssetCollection::FlagSpriteAssetCollection() : DictionaryAssetCollection(Flags()) {}
