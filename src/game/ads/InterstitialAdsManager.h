#pragma once

#include "framework/services/SingletonComponent.h"
#include "game/ads/AdWaterfall.h"

#include <memory>
#include <typeindex>
#include <unordered_set>

class GUIView;

namespace KVB {

/// Shows an interstitial ad now and then, when the player closes one of a few popups, within the game server's limits.
class InterstitialAdsManager final : public TALMO::Core::SingletonComponent<InterstitialAdsManager> {
public:
    using AvailabilityChangedEventHandler = Action;
    /// The classes of the views whose closing may show an ad.
    using Triggers = std::unordered_set<std::type_index>;

    static constexpr std::string_view InGameInterstitialIntervalServerKey = "ingame_interstitial_interval";
    static constexpr std::string_view InGameInterstitialMinutesServerKey = "ingame_interstitial_minutes";
    static constexpr std::string_view InGameInterstitialSecondsToFirstServerKey =
        "ingame_interstitial_seconds_to_first";
    static constexpr std::string_view InterstitialsAllowedServerKey = "interstitials_allowed";
    static constexpr std::string_view MaxInterstitialsPerSessionServerKey = "max_interstitials";

    explicit InterstitialAdsManager(Triggers popupTriggers) : _popupTriggers(std::move(popupTriggers)) {}

    /// Every popup view offers itself when it closes. True when an ad shows.
    static bool TryShowInterstitial(const GUIView& view);

    bool ShowAd();
    bool IsReady() const;
    int InterstitialsShown() const { return _interstitialsShown; }
    int NextInterstitialSeconds() const { return _nextInterstitialSeconds; }

    Event<> AvailabilityChangedEvent;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    bool TryShow(const GUIView& view);
    void OnPullRequestCompleted();
    void OnAdAvailabilityChanged(AdProviderType providerType);

    Triggers _popupTriggers;
    std::unique_ptr<AdWaterfall> _waterfall;
    bool _interstitialsAllowed = true;
    int _maxInterstitials = 100;
    int _secondsToFirstInterstitial = 240;
    int _minimumMinutesPlayed = 0;
    int _intervalSeconds = 240;
    bool _pullCompleted = false;
    int _interstitialsShown = 0;
    int _nextInterstitialSeconds = 0;
};

} // namespace KVB
