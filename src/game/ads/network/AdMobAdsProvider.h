#pragma once

#include "framework/services/Singleton.h"
#include "game/ads/AdTypes.h"
#include "game/ads/network/AdMobAd.h"

#include <deque>

namespace KVB {

/// What the two providers of the ad network share: a first-in first-out queue of loaded ads of one format, which
/// the provider pool keeps filled, and the showing of one of them at a time.
class AdMobAdsProviderBase : public IAdProvider, public Tracked {
public:
    Event<IAdProvider&>& AvailabilityChangedEvent() override { return _availabilityChanged; }
    Routine StartCaching() override;
    void UpdateConsent(bool hasConsent) override;
    bool ShowAd(AdShownDelegate callback) override;
    bool IsReady() const override { return HasLoadedAd(); }
    bool HasCachedSuccessfully() const override { return HasLoadedAd(); }
    KVB::AdProviderState AdProviderState() const override;
    KVB::AdState AdState() const override { return _adState; }

    void FireAvailabilityChangedEvent() { _availabilityChanged(*this); }
    std::size_t QueuedAds() const { return _loadedAds.size(); }

protected:
    explicit AdMobAdsProviderBase(const DebugTools::DebugUtility& logger) : _logger(logger) {}

    virtual std::size_t MaxQueueSize() const = 0;
    virtual std::shared_ptr<IAdMobAd> CreateAd() const = 0;
    const DebugTools::DebugUtility& Logger() const { return _logger; }

private:
    bool HasLoadedAd() const;
    void RefreshAdState(KVB::AdState fallback);
    void OnAdShown(bool impressionRecorded, bool clicked, bool completed);

    const DebugTools::DebugUtility& _logger;
    std::deque<std::shared_ptr<IAdMobAd>> _loadedAds;
    KVB::AdState _adState = KVB::AdState::None;
    AdShownDelegate _pendingCallback;
    /// Until it has closed; then it waits for its paid event on its own.
    std::shared_ptr<IAdMobAd> _showingAd;
    Event<IAdProvider&> _availabilityChanged;
};

/// One ad that plays between two screens, from the unit for players who have paid or for those who have not.
class AdMobInterstitialAdsProvider final : public AdMobAdsProviderBase,
                                           public TALMOEngine::Singleton<AdMobInterstitialAdsProvider> {
public:
    static constexpr std::string_view IsPayingUserServerKey = "is_paying_user";

    KVB::AdType AdType() const override { return KVB::AdType::Interstitial; }
    KVB::AdProviderType AdProviderType() const override { return KVB::AdProviderType::AdMobInterstitial; }

private:
    friend Singleton;
    AdMobInterstitialAdsProvider() : AdMobAdsProviderBase(Logger) {}

    std::size_t MaxQueueSize() const override { return 1; }
    std::shared_ptr<IAdMobAd> CreateAd() const override;

    static constexpr DebugTools::DebugUtility Logger{"AdMobInterstitialAdsProvider"};
};

/// Up to three rewarded videos.
class AdMobVideoAdsProvider final : public AdMobAdsProviderBase, public TALMOEngine::Singleton<AdMobVideoAdsProvider> {
public:
    KVB::AdType AdType() const override { return KVB::AdType::Video; }
    KVB::AdProviderType AdProviderType() const override { return KVB::AdProviderType::AdMobVideo; }

private:
    friend Singleton;
    AdMobVideoAdsProvider() : AdMobAdsProviderBase(Logger) {}

    std::size_t MaxQueueSize() const override { return 3; }
    std::shared_ptr<IAdMobAd> CreateAd() const override;

    static constexpr DebugTools::DebugUtility Logger{"AdMobVideoAdsProvider"};
};

} // namespace KVB
