#pragma once

#include "base/Delegate.h"
#include "game/festival/currencies/FestivalCurrency.h"
#include "game/festival/properties/FestivalEnums.h"

#include <memory>

namespace TALMOEngine {
class GridTileIconManager;
}
namespace KVBFestivalSystem {
class FestivalCommercialConversionProperties;
}

// The festival's icons over a shop that it may convert, or has converted. The shop asks for them by what they show,
// and the festival's views draw them.
namespace KVBFestivalSystem::ShopIcons {

/// The face of the character who asks for the conversion; a tap runs `tapped`.
void ShowConversion(TALMOEngine::GridTileIconManager& icons, FestivalCharacterType character, Action tapped);

/// What the shop makes while it makes it, with the offer of a boost while `boostAvailable`.
void ShowProducing(TALMOEngine::GridTileIconManager& icons, const FestivalCurrency& currency, Action tapped,
                   bool boostAvailable, float boostMultiplier, Action boostTapped);

/// Only while the producing icon is there.
void UpdateProducingBoost(TALMOEngine::GridTileIconManager& icons, bool boostAvailable);

/// What is ready, collected a unit a tap; the last tap runs `collect`. Units fly as earned by `walletEarnSource`.
void ShowProfit(TALMOEngine::GridTileIconManager& icons, const FestivalCurrency& profit,
                std::shared_ptr<const FestivalCommercialConversionProperties> props, const Tracked* walletEarnSource,
                Action collect);

} // namespace KVBFestivalSystem::ShopIcons
