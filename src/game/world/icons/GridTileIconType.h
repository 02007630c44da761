#pragma once

namespace KVBEnums {

/// The icons that float over an object of the island.
enum class GridTileIconType {
    Activate,
    Demolish,
    MissingRoad,
    NoEmployees,
    Level,
    Profit,
    LowProfit,
    GoldProfit,
    UpgradeArrow,
    WalkerBalloon,
    FestivalProfit,
    FestivalCommercialConversion,
    FestivalHintBalloon,
    FestivalCurrencyBalloon,
    FestivalDelivery,
    FestivalEntrance,
    FestivalProducing,
};

} // namespace KVBEnums
