#pragma once

#include "engine/render/Sprite.h"
#include "game/shell/assets/AssetCollection.h"

namespace KVBEnums {

enum class UISpriteType {
    GameIcon,
    FiveStarIcon,
    Info,
    ResidentialShop,
    Speedups,
    RoadButton,
    OVPMenuButton,
    ThumbsUp,
    Crane,
    Upgrade,
    TimeWarp,
    IncentivizedVideo,
    CashSmall,
    GoldSmallest,
    NormalShopItemBackground,
    GreyShopItemBackground,
    CashBig,
    GoldBig,
    CashRedBig,
    XP,
    VideoRewardIcon,
    CitizensIcon,
    JobsIcon,
    HappinessIcon,
    FestivalIcon,
    NewsletterIcon,
    CloudSaveIcon
};

} // namespace KVBEnums

/// The pictures that the game's rules hand to screens, such as the icon of a message.
class UISpriteAssetCollection final
    : public KVB::DictionaryAssetCollection<KVBEnums::UISpriteType, Engine::Sprite, UISpriteAssetCollection> {
public:
    UISpriteAssetCollection();
};
