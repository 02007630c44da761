/*
 * Puts a gate between the game and the platform's mobile analytics: the reporting calls go through
 * Pass, which drops them while the app is unavailable. Initialize waits for the app to start, sets
 * up consent and collection if that worked, and then follows changes of ad consent. The app and
 * its analytics are single objects made on first use, and the second keeps a reference to the
 * first, so both go by the same availability.
 */
#include "game/analytics/sdks/FirebaseManager.h"

#include "base/save/SaveValue.h"
#include "game/analytics/consent/AdConsentManager.h"
#include "game/analytics/sdks/KVBFirebaseApp.h"
#include "platform/Services.h"

namespace KVB {
namespace {

using Platform::MobileAnalytics;

class KVBFirebaseAnalytics final : public IFirebaseAnalytics {
public:
    explicit KVBFirebaseAnalytics(const IFirebaseApp& app) : _app(app) {}

    bool IsAnalyticsEnabled() const override { return _isAnalyticsEnabled; }

    void SetConsent(bool hasConsent) override {
        using enum MobileAnalytics::ConsentType;
        MobileAnalytics::ConsentMode mode;
        // One answer governs all four consent types alike.
        for (const auto type : {AdPersonalization, AdStorage, AnalyticsStorage, AdUserData})
            mode.emplace_back(type, hasConsent);
        Pass(&MobileAnalytics::SetConsent, mode);
    }
    void LogEvent(const std::string& name, const std::vector<MobileAnalytics::Parameter>& parameters) override {
        Pass(&MobileAnalytics::LogEvent, name, parameters);
    }
    void SetUserId(const std::string& userId) override { Pass(&MobileAnalytics::SetUserId, userId); }
    void SetUserProperty(const std::string& name, const std::string& property) override {
        Pass(&MobileAnalytics::SetUserProperty, name, property);
    }
    void SetAnalyticsEnabled(bool enabled) override {
        // Enabling while the app is unavailable leaves the flag false. It is worked out only here,
        // so an app that becomes available later needs another call to turn it true.
        _isAnalyticsEnabled = enabled && _app.IsAvailable();
        Pass(&MobileAnalytics::SetCollectionEnabled, enabled);
    }

private:
    // `call` is a pointer to a member of MobileAnalytics. The service is not even looked up while
    // the app is unavailable.
    void Pass(auto call, const auto&... arguments) const {
        if (_app.IsAvailable())
            std::invoke(call, Platform::Get<MobileAnalytics>(), arguments...);
    }

    const IFirebaseApp& _app;
    bool _isAnalyticsEnabled = false;
};

} // namespace

namespace FirebaseManager {

IFirebaseApp& App() {
    static Immortal<KVBFirebaseApp> app;
    return *app;
}

IFirebaseAnalytics& Analytics() {
    static Immortal<KVBFirebaseAnalytics> analytics(App());
    return *analytics;
}

Routine Initialize() {
    co_yield App().Initialize();
    if (IsAvailable()) {
        // Consent goes first, so that collection is not switched on before the SDK has the
        // player's answer.
        Analytics().SetConsent(AdConsentManager::HasConsent());
        Analytics().SetAnalyticsEnabled(true);
    }
    AdConsentManager::ConsentChangedEvent() += &OnAdConsentChanged;
}

void OnAdConsentChanged(bool hasConsent) {
    Analytics().SetConsent(hasConsent);
}

std::string TextOf(const Save::Value& value) {
    if (const bool* flag = value.If<bool>())
        return *flag ? "true" : "false";
    return value.IsNull() ? "null" : value.ToString();
}

} // namespace FirebaseManager
} // namespace KVB
