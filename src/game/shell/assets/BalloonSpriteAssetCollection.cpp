/*
 * Ties each kind of speech balloon to its sprite when the collection is constructed. All nine
 * kinds have an entry; a new kind needs one here too, or GetAsset returns a null sprite for it.
 */
#include "game/shell/assets/BalloonSpriteAssetCollection.h"

#include "engine/resources/Resources.h"

using Engine::Resources::GetSprite;
using enum KVBEnums::SpeechBalloonType;

BalloonSpriteAssetCollection::BalloonSpriteAssetCollection()
    : DictionaryAssetCollection({
          {Upgrade, GetSprite("balloons/upgrade")},
          {Community, GetSprite("balloons/community")},
          {Residential, GetSprite("balloons/residential")},
          {Unemployed, GetSprite("balloons/unemployed")},
          {Cash, GetSprite("balloons/cash")},
          {XP, GetSprite("balloons/xp")},
          {Advisor, GetSprite("balloons/advisor")},
          {FestivalHint, GetSprite("balloons/festival_hint")},
          {FestivalCurrency, GetSprite("balloons/festival_currency")},
      }) {}
