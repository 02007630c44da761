/*
 * Keeps a queue of loaded ads and shows them one at a time, oldest first. StartCaching makes sure
 * that the network has started, then loads ads one by one until the queue is full or a load fails.
 * ShowAd takes ads off the front until one shows, and OnAdShown ends that showing.
 */
#include "game/ads/network/AdMobAdsProvider.h"

#include "game/ads/ServerProperties.h"
#include "game/ads/network/AdMobAdIds.h"
#include "game/ads/network/AdMobManager.h"

#include <algorithm>

namespace KVB {

Routine AdMobAdsProviderBase::StartCaching() {
    // Also entered while another provider starts the network; the routine then just waits for that
    // start.
    if (const auto state = AdMobManager::State();
        state == AdProviderState::None || state == AdProviderState::Initializing)
        co_yield AdMobManager::InitializeRoutine();
    if (AdMobManager::State() == AdProviderState::Errored)
        co_return;
    RefreshAdState(AdState::Requesting);
    while (_loadedAds.size() < MaxQueueSize()) {
        const std::shared_ptr<IAdMobAd> ad = CreateAd();
        co_yield ad->LoadAd();
        // LoadAd returns no result, so the ad itself is asked. A failure ends this pass, and ads
        // queued earlier stay.
        if (!ad->IsLoaded()) {
            ad->Release();
            RefreshAdState(AdState::None);
            co_return;
        }
        _loadedAds.push_back(ad);
        RefreshAdState(AdState::None);
    }
    RefreshAdState(AdState::None);
}

void AdMobAdsProviderBase::UpdateConsent(bool hasConsent) {
    AdMobManager::UpdateConsent(hasConsent);
}

bool AdMobAdsProviderBase::ShowAd(AdShownDelegate callback) {
    if (!HasLoadedAd()) {
        RefreshAdState(AdState::None);
        return false;
    }
    _pendingCallback = std::move(callback);
    _adState = AdState::Showing;
    // The ad can outlive the provider, so its callback checks this handle first.
    const Handle<AdMobAdsProviderBase> self(this);
    while (!_loadedAds.empty()) {
        const std::shared_ptr<IAdMobAd> ad = _loadedAds.front();
        _loadedAds.pop_front();
        const bool shows = ad->ShowAd([self](bool impressionRecorded, bool clicked, bool completed) {
            if (self)
                self->OnAdShown(impressionRecorded, clicked, completed);
        });
        if (shows) {
            _showingAd = ad;
            return true;
        }
        // An ad that can no longer show is dropped for the next: if the first of three refuses,
        // the second is tried.
        ad->Release();
    }
    RefreshAdState(AdState::None);
    return false;
}

AdProviderState AdMobAdsProviderBase::AdProviderState() const {
    return AdMobManager::State();
}

bool AdMobAdsProviderBase::HasLoadedAd() const {
    return std::ranges::any_of(_loadedAds, &IAdMobAd::IsLoaded);
}

void AdMobAdsProviderBase::RefreshAdState(KVB::AdState fallback) {
    // The fallback counts only without a ready ad: a provider with one left stays Available while
    // it requests more.
    _adState = HasLoadedAd() ? AdState::Available : fallback;
    FireAvailabilityChangedEvent();
}

void AdMobAdsProviderBase::OnAdShown(bool impressionRecorded, bool clicked, bool completed) {
    _showingAd = nullptr;
    // Refreshed before the callback, which thus no longer finds the state at Showing.
    RefreshAdState(AdState::None);
    if (const AdShownDelegate callback = std::exchange(_pendingCallback, {}))
        callback(impressionRecorded && completed, clicked);
    FireAvailabilityChangedEvent();
}

std::shared_ptr<IAdMobAd> AdMobInterstitialAdsProvider::CreateAd() const {
    // Read for each new ad; one already queued keeps the unit it was made with.
    const bool isPayingUser = ServerProperties::GetBoolean(ServerProperties::Current(), IsPayingUserServerKey, false);
    return std::make_shared<AdMobInterstitialAd>(
        isPayingUser ? AdMobInterstitialAdIds::Payer() : AdMobInterstitialAdIds::NonPayer(), Logger);
}

std::shared_ptr<IAdMobAd> AdMobVideoAdsProvider::CreateAd() const {
    return std::make_shared<AdMobVideoAd>(AdMobVideoAdIds::Rewarded(), Logger);
}

} // namespace KVB
