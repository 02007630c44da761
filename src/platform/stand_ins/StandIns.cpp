#include "platform/stand_ins/StandIns.h"

#include "platform/Device.h"
#include "platform/Preferences.h"
#include "platform/Services.h"
#include "platform/services/AdConsentForms.h"
#include "platform/services/Spinner.h"
#include "platform/services/StoreReview.h"
#include "platform/stand_ins/KeptNotifications.h"
#include "platform/stand_ins/LocalInstallation.h"
#include "platform/stand_ins/Sinks.h"

namespace Platform {
namespace {

/// Stand-in ads know nothing of the player, so there is nothing to agree to.
class NoAdConsentForms final : public AdConsentForms {
public:
    void UpdateInformation(bool, Completion completion) override { Succeed(std::move(completion)); }
    bool CanRequestAds() override { return true; }
    bool IsFormAvailable() override { return false; }
    void ShowFormIfRequired(Completion completion) override { Succeed(std::move(completion)); }
    void ShowPrivacyOptionsForm(Completion completion) override { Succeed(std::move(completion)); }

private:
    // Completes with no error, so a caller waiting for a form to be dismissed carries on although
    // none was shown.
    static void Succeed(Completion completion) {
        AnswerLater([completion = std::move(completion)] { completion(std::nullopt); });
    }
};

// Taps aren't held back here, so callers can't rely on the spinner to block input.
class UnseenSpinner final : public Spinner {
public:
    void SetShown(bool) override {}
};

/// Reviews go through the store's page instead.
class NoStoreReview final : public StoreReview {
public:
    bool IsAvailable() const override { return false; }
    void RequestReviewFlow(std::function<void(Result, Ticket)>) override { Refuse(); }
    void LaunchReviewFlow(Ticket, std::function<void(Result)>) override { Refuse(); }

private:
    // Throws without ever calling `done`, so callers must check IsAvailable first and not wait for
    // a result.
    [[noreturn]] static void Refuse() { throw InvalidOperationError("There is no in-app review here."); }
};

} // namespace

void InstallStandIns() {
    Install<Installation, LocalInstallation>();
    Install<MobileAnalytics, AnalyticsSink>();
    Install<Attribution, AttributionSink>();
    Install<AdConsentForms, NoAdConsentForms>();
    Install<Spinner, UnseenSpinner>();
    Install<Notifications, KeptNotifications>();
    Install<StoreReview, NoStoreReview>();
}

// Each key has its own identifier: the first call for "attribution_id" makes and stores a GUID,
// and later calls return that one while the preferences keep it. Preferences must be installed
// before the call, and Device too if a GUID has to be made.
std::string KeptIdentifier(std::string_view key) {
    Preferences& preferences = Get<Preferences>();
    // A stored but empty value counts as none and is replaced.
    if (preferences.Get<std::string>(key, "").empty())
        preferences.Set(key, Get<Device>().NewGuid().ToString());
    return preferences.Get<std::string>(key, "");
}

} // namespace Platform
