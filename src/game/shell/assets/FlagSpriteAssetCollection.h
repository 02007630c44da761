#pragma once

#include "engine/render/Sprite.h"
#include "game/shell/assets/AssetCollection.h"

/// The flag of each available language, by the first of its locale names, such as "en-US".
class FlagSpriteAssetCollection final
    : public KVB::DictionaryAssetCollection<std::string, Engine::Sprite, FlagSpriteAssetCollection> {
public:
    FlagSpriteAssetCollection();
};
