#pragma once

#include "framework/services/SingletonComponent.h"
#include "game/ads/AdWaterfall.h"

#include <memory>

namespace KVB {

/// The rewarded videos of festivals, which know no limits but the ad network's.
class VideoAds3Manager final : public TALMO::Core::SingletonComponent<VideoAds3Manager> {
public:
    using AvailabilityChangedEventHandler = Action;
    using Callback = Delegate<void(bool success, bool clicked)>;

    /// How often it looks again while no video is ready, in seconds.
    static constexpr float ProviderAvailabilityValidationDelayInSeconds = 30;

    /// False, and no callback, when none is ready. `callback` may be empty.
    bool ShowAd(Callback callback = {});
    bool IsReady() const;

    /// When a festival video becomes ready or stops being ready.
    Event<> AvailabilityChangedEvent;

private:
    void OnCreate() override;
    void OnDestroy() override;

    void OnAdAvailabilityChanged(AdProviderType providerType);
    void Recheck();

    std::unique_ptr<AdWaterfall> _waterfall;
};

} // namespace KVB
