#pragma once

#include "base/Errors.h"

#include <future>
#include <variant>
#include <vector>

namespace Platform {

/// The SDK of the outside analytics service.
class MobileAnalytics {
public:
    enum class DependencyStatus { Available, UnavailableDisabled, UnavailableUpdateRequired, UnavailableOther };
    enum class ConsentType { AdPersonalization, AdStorage, AnalyticsStorage, AdUserData };
    /// Each type with whether it is granted.
    using ConsentMode = std::vector<std::pair<ConsentType, bool>>;

    struct Parameter {
        std::string name;
        std::variant<std::string, std::int64_t, double> value;

        friend bool operator==(const Parameter&, const Parameter&) = default;
    };

    /// The SDK's own failure.
    struct SdkError : Error {
        SdkError(int code, const std::string& message) : Error(message), code(code) {}
        int code;
    };
    /// Several failures of one task.
    struct AggregateError : Error {
        AggregateError(const std::string& message, std::vector<std::exception_ptr> causes)
            : Error(message), causes(std::move(causes)) {}
        std::vector<std::exception_ptr> causes;
    };

    virtual ~MobileAnalytics() = default;

    /// A check that is cancelled breaks its promise.
    virtual std::shared_future<DependencyStatus> CheckAndFixDependencies() = 0;
    /// After a successful check, and before everything below.
    virtual void StartDefaultApp() = 0;

    virtual void SetConsent(const ConsentMode& mode) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) = 0;
};

} // namespace Platform
