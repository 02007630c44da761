/*
 * Translates a single yes or no on consent into the settings that each mediated network expects.
 * AdMobManager::UpdateConsent walks the list from Adapters, and an adapter with something to pass
 * on writes it to the ad network under its own keys.
 */
#include "game/ads/network/AdMobAdapters.h"

#include "platform/Services.h"
#include "platform/services/AdNetwork.h"

#include <array>
#include <string>

namespace KVB {
namespace {

void Tell(const std::string& network, const std::string& key, bool value) {
    Platform::Get<Platform::AdNetwork>().SetMediationPrivacy(network, key, value ? "true" : "false");
}

} // namespace

void AdMobAppLovinAdapter::UpdateConsent(bool hasConsent) const {
    Tell("AppLovin", "user_consent", hasConsent);
    // This key states a refusal, so the value is turned round: with consent, user_consent is
    // "true" and do_not_sell is "false".
    Tell("AppLovin", "do_not_sell", !hasConsent);
}

void AdMobLiftOffAdapter::UpdateConsent(bool hasConsent) const {
    Tell("LiftoffMonetize", "gdpr_status", hasConsent);
    // Sent directly, as Tell can write only "true" or "false".
    Platform::Get<Platform::AdNetwork>().SetMediationPrivacy("LiftoffMonetize", "gdpr_message_version",
                                                             std::string(ConsentMessageVersion));
    Tell("LiftoffMonetize", "ccpa_status", hasConsent);
}

void AdMobEngineAdsAdapter::UpdateConsent(bool hasConsent) const {
    Tell("EngineAds", "gdpr.consent", hasConsent);
    Tell("EngineAds", "privacy.consent", hasConsent);
}

std::span<const IAdMobAdapter* const> AdMobAdapters::Adapters() {
    // The adapters and the array are static because the returned span only points at them.
    static const AdMobAppLovinAdapter appLovin;
    static const AdMobLiftOffAdapter liftOff;
    static const AdMobMetaAdapter meta;
    static const AdMobEngineAdsAdapter engineAds;
    static const std::array<const IAdMobAdapter*, 4> adapters{&appLovin, &liftOff, &meta, &engineAds};
    return adapters;
}

} // namespace KVB
