#pragma once

#include "base/Handle.h"
#include "packages/cross_promo/CrossPromoAd.h"
#include "packages/cross_promo/CrossPromoBehaviour.h"

namespace CrossPromo {

/// What the game holds of the library: it starts the service and answers which ads to show where.
class CrossPromoAPI final : public Tracked {
public:
    using DownloadRoutineCompletedEventHandler = CrossPromoBehaviour::DownloadRoutineCompletedEventHandler;

    /// Nothing for a configuration without an app id.
    static std::unique_ptr<CrossPromoAPI> Create(const CrossPromoConfig& config);
    static bool CheckConfig(const CrossPromoConfig& config) { return !config.AppId.empty(); }

    explicit CrossPromoAPI(const CrossPromoConfig& config);
    CrossPromoAPI(const CrossPromoAPI&) = delete;
    CrossPromoAPI& operator=(const CrossPromoAPI&) = delete;
    ~CrossPromoAPI() { Release(); }

    Event<const std::vector<AdType>&> DownloadRoutineCompletedEvent;

    // Expired rules still serve, until newer ones come.

    std::shared_ptr<CrossPromoAd> GetInterstitial() const;
    /// Nothing while that placement is off or there are no rules.
    std::optional<std::vector<std::shared_ptr<CrossPromoAd>>> GetIcons() const;
    std::optional<std::vector<std::shared_ptr<CrossPromoAd>>> GetBanners() const;
    void SetDownloadingAllowed(AdType type);
    void Release();
    void Serialize() {}

    /// Null once released.
    CrossPromoBehaviour* Behaviour() const { return _behaviour.Get(); }

private:
    void FireDownloadRoutineCompletedEvent(const std::vector<AdType>& types) { DownloadRoutineCompletedEvent(types); }
    /// The rules, while the service has some and the placement is on.
    CrossPromoAds* RulesFor(bool isEnabled) const;

    Handle<CrossPromoBehaviour> _behaviour;
};

} // namespace CrossPromo
