#pragma once

#include "engine/render/Sprite.h"
#include "game/shell/assets/AssetCollection.h"

namespace KVBEnums {

enum class SpeechBalloonType {
    Upgrade,
    Community,
    Residential,
    Unemployed,
    Cash,
    XP,
    Advisor,
    FestivalHint,
    FestivalCurrency
};

} // namespace KVBEnums

/// The speech balloon of each kind, with its pivot at the tip.
class BalloonSpriteAssetCollection final
    : public KVB::DictionaryAssetCollection<KVBEnums::SpeechBalloonType, Engine::Sprite, BalloonSpriteAssetCollection> {
public:
    BalloonSpriteAssetCollection();
};
