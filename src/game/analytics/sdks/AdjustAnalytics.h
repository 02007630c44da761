#pragma once

#include "platform/services/Attribution.h"

namespace KVB {

using AdjustAttributionWrapper = Platform::Attribution::Origin;

/// The attribution SDK as the game uses it. A question may be answered at once, later or never.
class IAdjustAnalytics {
public:
    using TextCallback = Delegate<void(const std::string&)>;
    using AttributionCallback = Delegate<void(const AdjustAttributionWrapper&)>;

    virtual ~IAdjustAnalytics() = default;

    virtual void SendEvent(const std::string& eventId, const Platform::Attribution::Fields& parameters) = 0;
    /// In whole units of the currency.
    virtual void SendAdMobRevenueEvent(double amount, const std::string& currencyCode) = 0;
    virtual void GetAdjustId(TextCallback callback) = 0;
    virtual void GetSDKVersion(TextCallback callback) = 0;
    virtual void GetAttribution(AttributionCallback callback) = 0;
};

/// Starts the platform's SDK and passes everything on to it. A failure to start or to report is logged and survived.
class AdjustAnalytics final : public IAdjustAnalytics {
public:
    AdjustAnalytics();

    void SendEvent(const std::string& eventId, const Platform::Attribution::Fields& parameters) override;
    void SendAdMobRevenueEvent(double amount, const std::string& currencyCode) override;
    void GetAdjustId(TextCallback callback) override;
    void GetSDKVersion(TextCallback callback) override;
    void GetAttribution(AttributionCallback callback) override;
};

/// For builds without the SDK.
class AdjustAnalyticsStub final : public IAdjustAnalytics {
public:
    void SendEvent(const std::string&, const Platform::Attribution::Fields&) override {}
    void SendAdMobRevenueEvent(double, const std::string&) override {}
    void GetAdjustId(TextCallback callback) override { callback("Stub Adjust Id"); }
    void GetSDKVersion(TextCallback callback) override { callback("Stub SDK Version"); }
    void GetAttribution(AttributionCallback callback) override {
        callback({"Stub Network", "Stub Adgroup", "Stub Campaign", "Stub Creative", "Stub ClickLabel",
                  "Stub TrackerName", "Stub TrackerToken", "Stub CostType", 0.0, "Stub CostCurrency"});
    }
};

namespace AdjustIds {

/// The setting for this build's store.
std::string AppToken(bool isStub = false);

} // namespace AdjustIds
} // namespace KVB
