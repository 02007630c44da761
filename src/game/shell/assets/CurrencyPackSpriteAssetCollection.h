#pragma once

#include "engine/render/Sprite.h"
#include "game/shell/assets/AssetCollection.h"

/// The pictures of what the shop sells, such as "gold1" and "cranes2", and of the panels behind them, such as
/// "panel_gold".
class CurrencyPackSpriteAssetCollection final
    : public KVB::DictionaryAssetCollection<std::string, Engine::Sprite, CurrencyPackSpriteAssetCollection> {
public:
    CurrencyPackSpriteAssetCollection();
};
