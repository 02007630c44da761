/*
 * Declares the interface for reporting to an attribution SDK and for asking it questions. Reports
 * go one way and return nothing. The three questions return nothing either: each takes a delegate
 * through which the answer comes, so a caller can't count on having it when the call returns.
 */
#pragma once

#include "base/Delegate.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

/// The SDK that tells which campaign brought the player, and hears what the player earns it. It may throw, and a
/// question may stay unanswered.
class Attribution {
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;
    using Text = std::optional<std::string>;

    // The two enums have no default, so whoever fills this in must set both; left out of a plain
    // declaration, they hold indeterminate values.
    struct Configuration {
        enum class Environment { Sandbox, Production };
        enum class LogLevel { Verbose, Error };

        std::string appToken;
        Environment environment;
        LogLevel logLevel;
        Delegate<void(const std::map<std::string, std::string>&)> onConversionValueUpdated;
    };

    struct Origin {
        Text Network;
        Text Adgroup;
        Text Campaign;
        Text Creative;
        Text ClickLabel;
        Text TrackerName;
        Text TrackerToken;
        Text CostType;
        std::optional<double> CostAmount;
        Text CostCurrency;

        // Compares every field. A missing text differs from an empty one, so an origin without a
        // Campaign doesn't equal one whose Campaign is "".
        friend bool operator==(const Origin&, const Origin&) = default;
    };

    virtual ~Attribution() = default;

    virtual void Start(const Configuration& configuration) = 0;
    virtual void TrackEvent(const std::string& token, const Fields& callbackParameters) = 0;
    virtual void TrackAdRevenue(const std::string& source, double amount, const std::string& currency) = 0;
    virtual void UpdateConversionValue(int value, const std::string& coarseValue, bool locksWindow) = 0;

    virtual void AskId(Delegate<void(const std::string&)> answer) = 0;
    virtual void AskSdkVersion(Delegate<void(const std::string&)> answer) = 0;
    virtual void AskOrigin(Delegate<void(const Origin&)> answer) = 0;
};

} // namespace Platform
