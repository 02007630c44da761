/*
 * Decides whether a closing popup leads to an interstitial. The view's class, the total minutes
 * played and the seconds of this session are checked first, then ShowAd applies the server's
 * limits and asks the waterfall. The limits arrive with the web service's pull, and nothing is
 * ready before the first one. Changes in the pool or in the limits reach listeners through
 * AvailabilityChangedEvent.
 */
#include "game/ads/InterstitialAdsManager.h"

#include "game/ads/AdProviderPool.h"
#include "game/ads/ServerProperties.h"
#include "game/economy/KVBGameState.h"
#include "game/interface/states/GUIView.h"
#include "game/online/KVBWebService.h"

#include <array>

namespace KVB {

bool InterstitialAdsManager::TryShowInterstitial(const GUIView& view) {
    InterstitialAdsManager* manager = InstanceIfAvailable();
    return manager && manager->TryShow(view);
}

bool InterstitialAdsManager::ShowAd() {
    if (!IsReady())
        return false;
    // The count goes up when the callback runs, whatever its two flags say, not when the show is
    // requested.
    return _waterfall->ShowAd(Bind(this, [this](bool, bool) { ++_interstitialsShown; }));
}

// The session limit is exclusive: with a maximum of 100, a count of 99 still allows an ad and 100
// does not. A maximum of 0 blocks them all. The played times are not part of this answer; TryShow
// checks those.
bool InterstitialAdsManager::IsReady() const {
    return _waterfall && _pullCompleted && _interstitialsAllowed && _interstitialsShown < _maxInterstitials &&
           _waterfall->IsReady();
}

void InterstitialAdsManager::OnCreate() {
    SingletonComponent::OnCreate();
    // A rejected duplicate keeps a null waterfall, which IsReady and OnAdAvailabilityChanged both
    // test for.
    if (!IsValidNewInstance())
        return;
    constexpr std::array Sequence{AdProviderType::AdMobInterstitial};
    _waterfall = std::make_unique<AdWaterfall>(Sequence);
}

void InterstitialAdsManager::OnStart() {
    if (KVBWebService* server = KVBWebService::InstanceIfAvailable()) {
        server->PullRequestCompleted += Bind(this, &InterstitialAdsManager::OnPullRequestCompleted);
        // A pull that finished before this subscription will not announce itself again, so its
        // properties are applied directly.
        if (server->HasPulled())
            OnPullRequestCompleted();
    }
    if (AdProviderPool* pool = AdProviderPool::InstanceIfAvailable())
        pool->AdAvailabilityChangedEvent += Bind(this, &InterstitialAdsManager::OnAdAvailabilityChanged);
}

void InterstitialAdsManager::OnDestroy() {
    if (KVBWebService* server = KVBWebService::InstanceIfAvailable())
        server->PullRequestCompleted -= Bind(this, &InterstitialAdsManager::OnPullRequestCompleted);
    if (AdProviderPool* pool = AdProviderPool::InstanceIfAvailable())
        pool->AdAvailabilityChangedEvent -= Bind(this, &InterstitialAdsManager::OnAdAvailabilityChanged);
    SingletonComponent::OnDestroy();
}

bool InterstitialAdsManager::TryShow(const GUIView& view) {
    // The match is on the exact class: a view derived from a listed class does not count as a
    // trigger.
    if (!_popupTriggers.contains(typeid(view)))
        return false;
    const KVBGameState* game = KVBGameState::InstanceIfAvailable();
    // ShowAd stands last so that an ad is requested only once the time conditions hold. A failed
    // attempt leaves the next time unchanged, so the next trigger may try again.
    if (!game || game->TotalMinutesPlayed() < _minimumMinutesPlayed ||
        game->SecondsPlayedInThisSession() < _nextInterstitialSeconds || !ShowAd())
        return false;
    // The interval counts from this show: at 300 seconds with an interval of 240, the next is
    // possible from 540.
    _nextInterstitialSeconds = game->SecondsPlayedInThisSession() + _intervalSeconds;
    return true;
}

void InterstitialAdsManager::OnPullRequestCompleted() {
    // Taken before any limit changes, so that the comparison at the end can tell whether this pull
    // changed the answer.
    const bool wasReady = IsReady();
    const PropertyMap& properties = ServerProperties::Current();
    using namespace ServerProperties;
    _intervalSeconds = GetInt(properties, InGameInterstitialIntervalServerKey, 240);
    _minimumMinutesPlayed = GetInt(properties, InGameInterstitialMinutesServerKey, 0);
    _secondsToFirstInterstitial = GetInt(properties, InGameInterstitialSecondsToFirstServerKey, 240);
    _interstitialsAllowed = GetBoolean(properties, InterstitialsAllowedServerKey, true);
    _maxInterstitials = GetInt(properties, MaxInterstitialsPerSessionServerKey, 100);
    // Only the first pull sets the first threshold. Later pulls must not overwrite a time that
    // TryShow has already moved forward; a new interval counts from the next show.
    if (!std::exchange(_pullCompleted, true))
        _nextInterstitialSeconds = _secondsToFirstInterstitial;
    if (IsReady() != wasReady)
        AvailabilityChangedEvent();
}

void InterstitialAdsManager::OnAdAvailabilityChanged(AdProviderType providerType) {
    // Raised without consulting the manager's own limits, so a listener has to ask IsReady for the
    // actual state.
    if (_waterfall && _waterfall->ContainsAdProvider(providerType))
        AvailabilityChangedEvent();
}

} // namespace KVB
