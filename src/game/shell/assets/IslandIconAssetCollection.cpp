/*
 * Builds the table of island pictures from the list of island names, one entry for each name.
 */
#include "game/shell/assets/IslandIconAssetCollection.h"

#include "engine/resources/Resources.h"

using Engine::Resources::GetSprite;

namespace {

std::vector<IslandIconAssetCollection::SerializableDictionary> Icons() {
    std::vector<IslandIconAssetCollection::SerializableDictionary> icons;
    icons.reserve(IslandNames.size());
    // The index serves as the Island value, so IslandNames must follow the order of the
    // enumerators, from 0.
    for (std::size_t i = 0; i < IslandNames.size(); ++i)
        icons.emplace_back(static_cast<Island>(i), GetSprite(fmt::format("map/{}", IslandNames[i])));
    return icons;
}

} // namespace

IslandIconAssetCollection::IslandIconAssetCollection() : DictionaryAssetCollection(Icons()) {}
