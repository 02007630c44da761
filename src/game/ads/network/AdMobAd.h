#pragma once

#include "engine/routines/Routine.h"
#include "packages/debug_tools/DebugUtility.h"
#include "platform/services/AdNetwork.h"

#include <functional>
#include <memory>

namespace KVB {

/// One ad of the ad network: it loads once, shows once, says how the showing went, and is released afterwards.
class IAdMobAd {
public:
    /// Whether an impression was recorded, whether the player tapped it, and whether it was seen to its end.
    using AdShownEventHandler = std::function<void(bool impressionRecorded, bool clicked, bool completed)>;

    virtual ~IAdMobAd() = default;

    /// The class of the mediation adapter that filled it, or "unknown_adapter".
    virtual std::string AdapterName() const = 0;
    virtual bool IsLoaded() const = 0;
    /// Whether the network has reported what the showing earned.
    virtual bool IsPaid() const = 0;
    virtual void Release() = 0;
    /// Ends once the ad has loaded or failed to.
    virtual Routine LoadAd() = 0;
    /// False when it cannot show, or has shown already; otherwise `callback` runs once, on the main thread, when it
    /// closes.
    virtual bool ShowAd(AdShownEventHandler callback) = 0;
};

/// An ad of one format. What the network reports may come on any thread; whatever reaches the game goes to the main
/// thread first.
class AdMobAd : public IAdMobAd, public std::enable_shared_from_this<AdMobAd> {
public:
    AdMobAd(Platform::AdNetwork::Format format, std::string adUnitId, const DebugTools::DebugUtility& logger);
    ~AdMobAd() override;

    std::string AdapterName() const override;
    bool IsLoaded() const override;
    bool IsPaid() const override;
    void Release() override;
    Routine LoadAd() override;
    bool ShowAd(AdShownEventHandler callback) override;

private:
    struct Flags;

    static Routine Load(std::shared_ptr<AdMobAd> ad);
    void OnLoaded(std::shared_ptr<Platform::AdNetwork::Ad> sdkAd, const std::optional<std::string>& error);
    Platform::AdNetwork::Events Events();
    void HandleClose();
    void ReportRevenue(const Platform::AdNetwork::AdValue& value) const;

    Platform::AdNetwork::Format _format;
    std::string _adUnitId;
    const DebugTools::DebugUtility& _logger;
    std::shared_ptr<Flags> _flags;
    AdShownEventHandler _callback;
};

/// One ad that plays between two screens.
class AdMobInterstitialAd final : public AdMobAd {
public:
    AdMobInterstitialAd(std::string adUnitId, const DebugTools::DebugUtility& logger)
        : AdMobAd(Platform::AdNetwork::Format::Interstitial, std::move(adUnitId), logger) {}
};

/// One video that earns the player a reward.
class AdMobVideoAd final : public AdMobAd {
public:
    AdMobVideoAd(std::string adUnitId, const DebugTools::DebugUtility& logger)
        : AdMobAd(Platform::AdNetwork::Format::Rewarded, std::move(adUnitId), logger) {}
};

} // namespace KVB
