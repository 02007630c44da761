#pragma once

#include "engine/render/Sprite.h"
#include "game/festival/currencies/FestivalCurrency.h"
#include "game/shell/assets/AssetCollection.h"

namespace KVBFestivalSystem {

/// The festival currencies' pictures, each under its sprite's own name: "crate" finds "icons/crate".
class FestivalCurrencyAssetCollection final
    : public KVB::AssetCollection<Engine::Sprite, std::string, Engine::Sprite, FestivalCurrencyAssetCollection> {
public:
    FestivalCurrencyAssetCollection();

    using AssetCollection::GetAsset;
    Engine::Sprite GetAsset(FestivalCurrencyType kind) const;
    Engine::Sprite GetAsset(const FestivalCurrency& currency) const { return GetAsset(currency.Name()); }

private:
    std::pair<std::string, Engine::Sprite> GetAssetKeyValue(const Engine::Sprite& sprite) const override;
};

/// The last part of a sprite's name, by which the festival's collections know it.
std::string ShortName(const Engine::Sprite& sprite);

} // namespace KVBFestivalSystem
