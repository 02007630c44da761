#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Platform {

/// The mobile ad network, with the networks that it mediates behind it. An ad loads once and shows once. Its callbacks
/// may come on any thread.
class AdNetwork {
public:
    enum class Format { Interstitial, Rewarded };
    enum class Precision { Unknown, Estimated, PublisherProvided, Precise };

    /// What showing an ad earned, in millionths of the currency.
    struct AdValue {
        std::int64_t valueMicros = 0;
        std::string currencyCode;
        Precision precision = Precision::Unknown;
    };

    /// What a shown ad reports. Any of them may be left empty.
    struct Events {
        std::function<void()> opened;
        std::function<void(const std::string& message)> failedToShow;
        std::function<void()> closed;
        std::function<void()> impressionRecorded;
        std::function<void()> clicked;
        /// Without a value when the network sent none.
        std::function<void(const std::optional<AdValue>&)> paid;
    };

    /// One loaded ad.
    class Ad {
    public:
        virtual ~Ad() = default;

        /// Replaces the earlier ones; empty events unsubscribe.
        virtual void Subscribe(Events events) = 0;
        virtual bool CanShow() const = 0;
        /// `rewardEarned` is for a rewarded ad, which calls it when the player has earned the reward.
        virtual void Show(std::function<void()> rewardEarned) = 0;
        /// The class of the mediation adapter that filled it. May throw.
        virtual std::string AdapterClassName() const = 0;
        /// The name of the network that filled it. May throw.
        virtual std::string AdSourceName() const = 0;
        /// It shows no more after this.
        virtual void Destroy() = 0;
    };

    /// The ad, or else what went wrong; either may be missing.
    using LoadCompletion = std::function<void(std::shared_ptr<Ad>, std::optional<std::string> error)>;

    virtual ~AdNetwork() = default;

    /// Completes once the network is ready. Throws when it cannot start.
    virtual void Initialize(std::function<void()> completion) = 0;
    /// The settings that apply to every request from now on. There are none to give.
    virtual void SetRequestConfiguration() = 0;
    virtual void Load(Format format, const std::string& adUnitId, LoadCompletion completion) = 0;
    /// Tells a mediated network what the player allows: `key` as that network names it.
    virtual void SetMediationPrivacy(const std::string& network, const std::string& key, const std::string& value) = 0;
};

} // namespace Platform
