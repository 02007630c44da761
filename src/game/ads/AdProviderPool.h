#pragma once

#include "framework/services/SingletonComponent.h"
#include "game/ads/AdTypes.h"

#include <vector>

namespace KVB {

/// Registers the ad providers and keeps them filled, lets one ad play at a time, counts what was watched, and relays
/// when a provider's ads come or go.
class AdProviderPool final : public TALMO::Core::SingletonComponent<AdProviderPool> {
public:
    using AdProviderAvailabilityChangedEventHandler = Delegate<void(AdProviderType)>;

    /// In real seconds. The second is where each retry begins: failures wait 120, 130, 140 seconds and so on.
    static constexpr float RetryDurationIncrementSeconds = 10;
    static constexpr float MaxRetryDurationSeconds = 120;

    bool AdProviderExists(AdProviderType providerType) const;
    /// Null, with a warning, for a kind that is not registered.
    IAdProvider* GetAdProvider(AdProviderType providerType) const;
    /// False while any ad plays.
    bool IsReady(AdProviderType providerType) const;
    /// `callback`, when the ad has ended, has whether it was seen to its end and whether it was tapped.
    bool ShowAd(AdProviderType providerType, AdShownDelegate callback);
    bool IsWatching() const { return _watching; }
    float RetryDelay() const { return _retryDelay; }

    /// Without the player's consent it stops and starts nothing.
    void StartCaching();
    void StopCaching();
    void StopRetryCaching();
    void UpdateConsent();

    Event<AdProviderType> AdAvailabilityChangedEvent;
    void FireAdAvailabilityChangedEvent(AdProviderType providerType) { AdAvailabilityChangedEvent(providerType); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void Register(IAdProvider& provider);
    Routine Cache();
    void RetryCaching();
    Routine Retry(float delay);
    void BeginWatching();
    void EndWatching();
    void OnAdEnded(const IAdProvider& provider, const AdShownDelegate& callback, bool success, bool clicked);
    void OnProviderAvailabilityChanged(IAdProvider& provider);
    void OnConsentChanged(bool);

    /// In the order of registration.
    std::vector<std::pair<AdProviderType, IAdProvider*>> _providers;
    Routine _cacheRoutine;
    Routine _retryRoutine;
    float _retryDelay = 0;
    bool _watching = false;
};

} // namespace KVB
