/*
 * Puts the festival's icons over a shop by asking the shop's icon manager for the right icon type
 * and filling it in. The functions keep no state: currency, properties and callbacks go straight
 * to the icon. When the manager returns no icon, nothing is shown and the callbacks are dropped
 * with the call.
 */
#include "game/festival/buildings/FestivalShopIcons.h"

#include "game/festival/views/FestivalBuildingIcons.h"
#include "game/festival/views/FestivalProfitGridTileIcon.h"
#include "game/world/icons/GridTileIconManager.h"

namespace KVBFestivalSystem::ShopIcons {

using KVBEnums::GridTileIconType;

void ShowConversion(TALMOEngine::GridTileIconManager& icons, FestivalCharacterType character, Action tapped) {
    if (auto* icon =
            icons.SetIcon<FestivalCommercialConversionGridTileIcon>(GridTileIconType::FestivalCommercialConversion))
        icon->Init(character, std::move(tapped));
}

void ShowProducing(TALMOEngine::GridTileIconManager& icons, const FestivalCurrency& currency, Action tapped,
                   bool boostAvailable, float boostMultiplier, Action boostTapped) {
    if (auto* icon = icons.SetIcon<FestivalProducingGridTileIcon>(GridTileIconType::FestivalProducing))
        icon->Init(currency, std::move(tapped), boostAvailable, boostMultiplier, std::move(boostTapped));
}

void UpdateProducingBoost(TALMOEngine::GridTileIconManager& icons, bool boostAvailable) {
    // `SetIcon` is also what puts the icon up, so without this check a change in the boost would
    // create a producing icon that was never initialised.
    if (!icons.HasIcon(GridTileIconType::FestivalProducing))
        return;
    if (auto* icon = icons.SetIcon<FestivalProducingGridTileIcon>(GridTileIconType::FestivalProducing))
        icon->UpdateVideoBoostAvailability(boostAvailable);
}

void ShowProfit(TALMOEngine::GridTileIconManager& icons, const FestivalCurrency& profit,
                std::shared_ptr<const FestivalCommercialConversionProperties> props, const Tracked* walletEarnSource,
                Action collect) {
    // The icon gets a share in the properties, while `walletEarnSource` is passed as a plain
    // pointer.
    if (auto* icon = icons.SetIcon<FestivalProfitGridTileIcon>(GridTileIconType::FestivalProfit))
        icon->Init(profit, std::move(props), walletEarnSource, std::move(collect));
}

} // namespace KVBFestivalSystem::ShopIcons
