#pragma once

#include "engine/scene/Template.h"
#include "game/shell/assets/AssetCollection.h"
#include "game/world/icons/GridTileIconType.h"

/// The templates of the tile icons; each has a `GridTileIcon`.
class GridTileIconAssetCollection final
    : public KVB::DictionaryAssetCollection<KVBEnums::GridTileIconType, Engine::Template, GridTileIconAssetCollection> {
public:
    using Entries = std::vector<std::pair<KVBEnums::GridTileIconType, Engine::Template>>;

    /// `more` adds the icons of features that the world does not know, such as the festival's.
    explicit GridTileIconAssetCollection(Entries more = {});
};
