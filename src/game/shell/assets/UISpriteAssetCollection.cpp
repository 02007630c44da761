/*
 * Ties the interface's general picture types to their sprites, so that code elsewhere can ask for
 * a type without knowing a path. The sprites are fetched while the collection is constructed, and
 * the base class turns the list into its lookup table on creation.
 */
#include "game/shell/assets/UISpriteAssetCollection.h"

#include "engine/resources/Resources.h"

using Engine::Resources::GetSprite;
using enum KVBEnums::UISpriteType;

// A type left out of this list yields a null sprite, and of a type listed twice the first entry
// stays and an error is logged. Types and paths don't always match by name: CashSmall is
// "icons/cash", and OVPMenuButton is "icons/social_big".
UISpriteAssetCollection::UISpriteAssetCollection()
    : DictionaryAssetCollection({
          {GameIcon, GetSprite("brand/app_icon")},
          {FiveStarIcon, GetSprite("icons/five_stars_big")},
          {Info, GetSprite("icons/info_big")},
          {ResidentialShop, GetSprite("icons/residential_big")},
          {Speedups, GetSprite("icons/speedup_big")},
          {RoadButton, GetSprite("icons/road_big")},
          {OVPMenuButton, GetSprite("icons/social_big")},
          {ThumbsUp, GetSprite("icons/thumbs_up_big")},
          {Crane, GetSprite("icons/crane_big")},
          {Upgrade, GetSprite("icons/upgrade_big")},
          {TimeWarp, GetSprite("icons/time_warp_big")},
          {IncentivizedVideo, GetSprite("icons/video_big")},
          {CashSmall, GetSprite("icons/cash")},
          {GoldSmallest, GetSprite("icons/gold_small")},
          {NormalShopItemBackground, GetSprite("ui/card")},
          {GreyShopItemBackground, GetSprite("ui/card_grey")},
          {CashBig, GetSprite("icons/cash_big")},
          {GoldBig, GetSprite("icons/gold_big")},
          {CashRedBig, GetSprite("icons/cash_red_big")},
          {XP, GetSprite("icons/xp")},
          {VideoRewardIcon, GetSprite("icons/video_reward_big")},
          {CitizensIcon, GetSprite("icons/people")},
          {JobsIcon, GetSprite("icons/jobs")},
          {HappinessIcon, GetSprite("icons/happiness")},
          {FestivalIcon, GetSprite("icons/festival_big")},
          {NewsletterIcon, GetSprite("icons/newsletter_big")},
          {CloudSaveIcon, GetSprite("icons/cloud_save_big")},
      }) {}
