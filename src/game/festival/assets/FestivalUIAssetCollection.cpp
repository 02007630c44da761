/*
 * Loads the festival's interface sprites and offers them in two ways: by type through the base
 * class, and by short name through FindSprite. The name search runs over _entries, a separate list
 * of the same sprites that the constructor fills.
 */
#include "game/festival/assets/FestivalUIAssetCollection.h"

#include "engine/resources/Resources.h"
#include "game/festival/assets/FestivalCurrencyAssetCollection.h"

#include <algorithm>

namespace KVBFestivalSystem {
namespace {

using Entry = std::pair<FestivalUISpriteType, Engine::Sprite>;

std::vector<Entry> Entries() {
    using enum FestivalUISpriteType;
    const auto sprite = [](const char* name) { return Engine::Resources::GetSprite(name); };
    return {
        {FoodIcon, sprite("festival/crate_stroke")},
        {EnergyIcon, sprite("festival/battery_stroke")},
        {FestivalBuildingPreview, sprite("festival/grounds_preview")},
        {ProgressBarStarOpen, sprite("festival/star_open")},
        {ProgressBarStarReady, sprite("festival/star_ready")},
        {ProgressBarStarDone, sprite("festival/star_done")},
        {CitizenIcon, sprite("festival/citizen_stroke")},
    };
}

// Keeps the order of Entries, which decides the match in FindSprite if two sprites share a short
// name.
std::vector<Engine::Sprite> Sprites(const std::vector<Entry>& entries) {
    std::vector<Engine::Sprite> sprites;
    sprites.reserve(entries.size());
    for (const auto& [kind, sprite] : entries)
        sprites.push_back(sprite);
    return sprites;
}

} // namespace

// The base class is built before _entries exists, so Entries is called once for each of them.
FestivalUIAssetCollection::FestivalUIAssetCollection() : DictionaryAssetCollection(Entries()) {
    _entries = Sprites(Entries());
}

Engine::Sprite FestivalUIAssetCollection::FindSprite(std::string_view spriteName) const {
    // The null test comes first, so ShortName is not asked for the name of an empty sprite.
    const auto found = std::ranges::find_if(
        _entries, [spriteName](const Engine::Sprite& sprite) { return sprite && ShortName(sprite) == spriteName; });
    return found == _entries.end() ? Engine::Sprite() : *found;
}

} // namespace KVBFestivalSystem
