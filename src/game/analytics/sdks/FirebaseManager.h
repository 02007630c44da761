#pragma once

#include "engine/routines/Routine.h"
#include "platform/services/MobileAnalytics.h"

namespace Save {
class Value;
}

namespace KVB {

/// The outside analytics SDK as a whole.
class IFirebaseApp {
public:
    virtual ~IFirebaseApp() = default;

    virtual bool IsAvailable() const = 0;
    /// It always ends. A failure is logged, and leaves the SDK unavailable.
    virtual Routine Initialize() = 0;
};

/// Its reporting side. While the app is not available, every call is dropped.
class IFirebaseAnalytics {
public:
    virtual ~IFirebaseAnalytics() = default;

    virtual bool IsAnalyticsEnabled() const = 0;
    virtual void SetConsent(bool hasConsent) = 0;
    virtual void LogEvent(const std::string& name,
                          const std::vector<Platform::MobileAnalytics::Parameter>& parameters) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& property) = 0;
    virtual void SetAnalyticsEnabled(bool enabled) = 0;
};

namespace FirebaseManager {

inline constexpr bool Development = false;

IFirebaseApp& App();
IFirebaseAnalytics& Analytics();

inline bool IsAvailable() {
    return App().IsAvailable();
}

/// Starts the SDK, and has it follow the player's ad consent from then on.
Routine Initialize();
void OnAdConsentChanged(bool hasConsent);

/// A value as the SDK is to read it: "null", "true", "1.5".
std::string TextOf(const Save::Value& value);

} // namespace FirebaseManager
} // namespace KVB
