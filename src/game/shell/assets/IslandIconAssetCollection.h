/*
 * Offers the map picture for an Island value, and a null sprite for one without an entry.
 */
#pragma once

#include "engine/render/Sprite.h"
#include "game/content/Island.h"
#include "game/shell/assets/AssetCollection.h"

/// Each island's picture.
class IslandIconAssetCollection final
    : public KVB::DictionaryAssetCollection<Island, Engine::Sprite, IslandIconAssetCollection> {
public:
    IslandIconAssetCollection();
};
