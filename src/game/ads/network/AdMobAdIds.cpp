/*
 * Reads each ad unit from the platform settings at every call and keeps no copy, with separate
 * interstitial units for payers and other players.
 */
#include "game/ads/network/AdMobAdIds.h"

#include "platform/Services.h"
#include "platform/Settings.h"

namespace KVB {

std::string AdMobInterstitialAdIds::Payer() {
    return Platform::Get<Platform::Settings>()["ads.interstitial_payer_unit"];
}

std::string AdMobInterstitialAdIds::NonPayer() {
    return Platform::Get<Platform::Settings>()["ads.interstitial_unit"];
}

std::string AdMobVideoAdIds::Rewarded() {
    return Platform::Get<Platform::Settings>()["ads.rewarded_unit"];
}

} // namespace KVB
