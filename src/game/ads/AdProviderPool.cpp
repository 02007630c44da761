/*
 * Holds the registered providers and manages both showing, guarded by `_watching`, and loading,
 * driven by routines. A caching pass asks each provider in turn to fill up; if one is still empty
 * afterwards, a delayed retry starts the next pass. The component's start, the end of an ad and a
 * change of consent also ask for a fresh pass, which replaces the one under way and any waiting
 * retry. While an ad plays, the audio is muted and the pool is registered as a critical process
 * with the session restarter.
 */
#include "game/ads/AdProviderPool.h"

#include "base/Enum.h"
#include "engine/routines/Waits.h"
#include "game/ads/network/AdMobAdsProvider.h"
#include "game/analytics/consent/AdConsentManager.h"
#include "game/economy/stats/KVBGameStats.h"
#include "game/shell/audio/KVBAudioManager.h"
#include "game/shell/lifecycle/KVBSessionRestarter.h"

#include <algorithm>

namespace KVB {

bool AdProviderPool::AdProviderExists(AdProviderType providerType) const {
    return std::ranges::count(_providers, providerType, &std::pair<AdProviderType, IAdProvider*>::first) > 0;
}

IAdProvider* AdProviderPool::GetAdProvider(AdProviderType providerType) const {
    const auto found = std::ranges::find(_providers, providerType, &std::pair<AdProviderType, IAdProvider*>::first);
    if (found != _providers.end())
        return found->second;
    Log::Warning("Missing AdProvider '{}'", Enum::NameOf(providerType));
    return nullptr;
}

bool AdProviderPool::IsReady(AdProviderType providerType) const {
    if (_watching)
        return false;
    const IAdProvider* provider = GetAdProvider(providerType);
    return provider && provider->IsReady();
}

bool AdProviderPool::ShowAd(AdProviderType providerType, AdShownDelegate callback) {
    IAdProvider* provider = GetAdProvider(providerType);
    // A second ad is turned away while one plays, since the end of either would clear the shared
    // flag and unmute the audio.
    if (_watching || !provider || !provider->IsReady())
        return false;
    // Comes before the provider's call, so that an end reported from within that call would find
    // the flag set and could undo it. A refusal is undone below.
    BeginWatching();
    const bool shows = provider->ShowAd(Bind(this, [this, provider, callback](bool success, bool clicked) {
        OnAdEnded(*provider, callback, success, clicked);
    }));
    if (!shows) {
        EndWatching();
        Log::Error("Failed to ShowAd for '{}'", Enum::NameOf(providerType));
        return false;
    }
    return true;
}

void AdProviderPool::StartCaching() {
    StopCaching();
    StopRetryCaching();
    if (AdConsentManager::HasConsent())
        _cacheRoutine = StartRoutine(Cache());
}

void AdProviderPool::StopCaching() {
    // The handle is emptied before the stop, so a repeated call finds nothing left to stop.
    if (const Routine routine = std::exchange(_cacheRoutine, nullptr))
        routine.Stop();
}

void AdProviderPool::StopRetryCaching() {
    if (const Routine routine = std::exchange(_retryRoutine, nullptr))
        routine.Stop();
}

void AdProviderPool::UpdateConsent() {
    const bool hasConsent = AdConsentManager::HasConsent();
    for (const auto& [type, provider] : _providers)
        provider->UpdateConsent(hasConsent);
}

void AdProviderPool::OnCreate() {
    SingletonComponent::OnCreate();
    if (!IsValidNewInstance())
        return;
    Register(AdMobInterstitialAdsProvider::Instance());
    Register(AdMobVideoAdsProvider::Instance());
    // Follows the registrations because it reaches only providers already in the list.
    UpdateConsent();
    AdConsentManager::ConsentChangedEvent() += Bind(this, &AdProviderPool::OnConsentChanged);
    for (const auto& [type, provider] : _providers)
        provider->AvailabilityChangedEvent() += Bind(this, &AdProviderPool::OnProviderAvailabilityChanged);
}

void AdProviderPool::OnStart() {
    StartCaching();
}

void AdProviderPool::OnDestroy() {
    for (const auto& [type, provider] : _providers)
        provider->AvailabilityChangedEvent() -= Bind(this, &AdProviderPool::OnProviderAvailabilityChanged);
    AdConsentManager::ConsentChangedEvent() -= Bind(this, &AdProviderPool::OnConsentChanged);
    // If the pool goes away during an ad, the mute and the critical process must not outlast it.
    if (_watching)
        EndWatching();
    SingletonComponent::OnDestroy();
}

void AdProviderPool::Register(IAdProvider& provider) {
    _providers.emplace_back(provider.AdProviderType(), &provider);
}

Routine AdProviderPool::Cache() {
    for (const auto& [type, provider] : _providers)
        co_yield provider->StartCaching();
    // Emptied first because `RetryCaching` calls `StopCaching`, which would otherwise stop this
    // routine while it is still running.
    _cacheRoutine = nullptr;
    // One provider without a loaded ad is enough to schedule another pass over all of them. Full
    // success resets the delay, so a later failure starts again from the shortest wait.
    if (std::ranges::all_of(_providers, [](const auto& entry) { return entry.second->HasCachedSuccessfully(); }))
        _retryDelay = 0;
    else
        RetryCaching();
}

void AdProviderPool::RetryCaching() {
    StopCaching();
    StopRetryCaching();
    _retryDelay = std::max(_retryDelay + RetryDurationIncrementSeconds, MaxRetryDurationSeconds);
    _retryRoutine = StartRoutine(Retry(_retryDelay));
}

Routine AdProviderPool::Retry(float delay) {
    co_yield RealSeconds(delay);
    // Emptied for the same reason as in `Cache`: `StartCaching` stops whatever retry the handle
    // still names.
    _retryRoutine = nullptr;
    StartCaching();
}

void AdProviderPool::BeginWatching() {
    if (KVBSessionRestarter* restarter = KVBSessionRestarter::InstanceIfAvailable())
        restarter->RegisterCriticalProcess(this);
    _watching = true;
    if (KVBAudioManager* audio = KVBAudioManager::InstanceIfAvailable())
        audio->Mute();
}

void AdProviderPool::EndWatching() {
    _watching = false;
    if (KVBAudioManager* audio = KVBAudioManager::InstanceIfAvailable())
        audio->Unmute();
    if (KVBSessionRestarter* restarter = KVBSessionRestarter::InstanceIfAvailable())
        restarter->UnregisterCriticalProcess(this);
}

void AdProviderPool::OnAdEnded(const IAdProvider& provider, const AdShownDelegate& callback, bool success,
                               bool clicked) {
    // A tap on an ad that was not seen to its end is not counted either.
    if (success) {
        KVBGameStats* stats = KVBGameStats::InstanceIfAvailable();
        switch (provider.AdType()) {
        case AdType::Interstitial:
            if (stats) {
                stats->AddNumberOfInterstitialsWatched(1);
                if (clicked)
                    stats->AddNumberOfInterstitialsClicked(1);
            }
            break;
        case AdType::Video:
            if (stats) {
                stats->AddNumberOfVideosWatched(1);
                if (clicked)
                    stats->AddNumberOfVideosClicked(1);
            }
            break;
        default: Log::Error("Failed to count stats for AdType '{}'", Enum::NameOf(provider.AdType()));
        }
    }
    // Precedes the callback, so that it finds `_watching` false and may itself show another ad.
    EndWatching();
    if (callback)
        callback(success, clicked);
    StartCaching();
}

void AdProviderPool::OnProviderAvailabilityChanged(IAdProvider& provider) {
    FireAdAvailabilityChangedEvent(provider.AdProviderType());
}

void AdProviderPool::OnConsentChanged(bool) {
    // Providers learn of the new consent before a pass asks them to load. After a withdrawal,
    // `StartCaching` only stops the two routines.
    UpdateConsent();
    StartCaching();
}

} // namespace KVB
