/*
 * Holds what the game reports in public fields, to be read directly. Settings keep only their
 * latest value, while events and revenues pile up in order, oldest first, to the limit set in the
 * source file. No lock guards the fields, so reads and reports must not overlap on different
 * threads.
 */
#pragma once

// In place of the two reporting SDKs: what they are told goes nowhere, and the latest of it can be read back.

#include "platform/services/Attribution.h"
#include "platform/services/MobileAnalytics.h"

#include <deque>

namespace Platform {

class AnalyticsSink : public MobileAnalytics {
public:
    struct LoggedEvent {
        std::string name;
        std::vector<Parameter> parameters;
    };

    std::shared_future<DependencyStatus> CheckAndFixDependencies() override;
    void StartDefaultApp() override {}
    // Replaces the whole mode: a type left out of the new list is gone, not kept from the earlier
    // one.
    void SetConsent(const ConsentMode& mode) override { consent = mode; }
    void SetCollectionEnabled(bool enabled) override { isCollecting = enabled; }
    void SetUserId(const std::string& id) override { userId = id; }
    void SetUserProperty(const std::string& name, const std::string& value) override { properties[name] = value; }
    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override;

    ConsentMode consent;
    // Only recorded: events are kept even while this is false.
    bool isCollecting = false;
    std::string userId;
    std::map<std::string, std::string> properties;
    std::deque<LoggedEvent> events;
};

class AttributionSink : public Attribution {
public:
    struct Revenue {
        std::string source;
        double amount;
        std::string currency;
    };

    void Start(const Configuration& startedWith) override { configuration = startedWith; }
    void TrackEvent(const std::string& token, const Fields& callbackParameters) override;
    void TrackAdRevenue(const std::string& source, double amount, const std::string& currency) override;
    // Keeps the number alone, and doesn't call the configuration's onConversionValueUpdated.
    void UpdateConversionValue(int value, const std::string&, bool) override { conversionValue = value; }
    void AskId(Delegate<void(const std::string&)> answer) override;
    void AskSdkVersion(Delegate<void(const std::string&)> answer) override;
    void AskOrigin(Delegate<void(const Origin&)> answer) override;

    // Empty until Start; a second Start replaces it.
    std::optional<Configuration> configuration;
    std::deque<std::pair<std::string, Fields>> events;
    std::deque<Revenue> revenues;
    // Empty until the first update, which tells "never set" apart from a value of 0.
    std::optional<int> conversionValue;
};

} // namespace Platform
