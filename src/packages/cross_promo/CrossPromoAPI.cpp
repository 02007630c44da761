/*
 * Passes the game's requests on to the CrossPromoBehaviour that it creates and owns until Release.
 * Getters look up the rules anew on each call, so they follow whatever the service holds at that
 * moment, and answer with nothing once it is released.
 */
#include "packages/cross_promo/CrossPromoAPI.h"

namespace CrossPromo {

std::unique_ptr<CrossPromoAPI> CrossPromoAPI::Create(const CrossPromoConfig& config) {
    return CheckConfig(config) ? std::make_unique<CrossPromoAPI>(config) : nullptr;
}

CrossPromoAPI::CrossPromoAPI(const CrossPromoConfig& config) : _behaviour(CrossPromoBehaviour::Create(config)) {
    _behaviour->DownloadRoutineCompletedEvent += Bind(this, &CrossPromoAPI::FireDownloadRoutineCompletedEvent);
}

CrossPromoAds* CrossPromoAPI::RulesFor(bool isEnabled) const {
    return _behaviour && isEnabled ? _behaviour->Ads() : nullptr;
}

std::shared_ptr<CrossPromoAd> CrossPromoAPI::GetInterstitial() const {
    // The service is tested here as well as in RulesFor, because its configuration is read before
    // RulesFor is entered.
    const CrossPromoAds* rules = _behaviour ? RulesFor(_behaviour->Config().EnableInterstitials) : nullptr;
    return rules ? rules->GetInterstitial() : nullptr;
}

std::optional<std::vector<std::shared_ptr<CrossPromoAd>>> CrossPromoAPI::GetIcons() const {
    const CrossPromoAds* rules = _behaviour ? RulesFor(_behaviour->Config().EnableIcons) : nullptr;
    // An engaged but empty list means that the rules have nothing to show; nullopt means that
    // there are no rules to ask.
    return rules ? std::optional(rules->GetIcons()) : std::nullopt;
}

std::optional<std::vector<std::shared_ptr<CrossPromoAd>>> CrossPromoAPI::GetBanners() const {
    const CrossPromoAds* rules = _behaviour ? RulesFor(_behaviour->Config().EnableBanners) : nullptr;
    return rules ? std::optional(rules->GetBanners()) : std::nullopt;
}

void CrossPromoAPI::SetDownloadingAllowed(AdType type) {
    if (_behaviour)
        _behaviour->SetDownloadingAllowed(type);
}

void CrossPromoAPI::Release() {
    if (!_behaviour)
        return;
    _behaviour->DownloadRoutineCompletedEvent -= Bind(this, &CrossPromoAPI::FireDownloadRoutineCompletedEvent);
    // The member is cleared before the service shuts down, so a call arriving meanwhile finds
    // null, and a second Release, such as the destructor's, does nothing.
    std::exchange(_behaviour, nullptr)->Release();
}

} // namespace CrossPromo
