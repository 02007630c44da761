/*
 * Gets the consent information from the ad network and shows its forms. A request for consent
 * first runs Update and shows a form only if that succeeded, while managing consent goes straight
 * to the privacy form. Results pass through Finish, which logs errors and answers on the main
 * thread. A failed update starts a routine that waits and updates again.
 */
#include "game/analytics/consent/AdConsentRequesters.h"

#include "base/Errors.h"
#include "engine/routines/Waits.h"
#include "framework/routines/MainThreadDispatcher.h"
#include "packages/debug_tools/DebugUtility.h"
#include "platform/Services.h"

namespace KVB {
namespace {

using Platform::AdConsentForms;
using FormError = std::optional<AdConsentForms::FormError>;

constexpr DebugTools::DebugUtility Logger("AdMobAdConsentRequester");
constexpr float SecondRetryDelay = 300;

AdConsentForms& Forms() {
    return Platform::Get<AdConsentForms>();
}

/// On any thread: logs the error, if there is one, and has the main thread call back.
void Finish(std::string_view context, const FormError& error, const AdConsentManager::ConsentCallback& callback) {
    if (error) {
        // The code decides only how loudly the failure is logged; the callback gets false for
        // every error.
        const bool isToBeExpected = error->code == 2 || error->code == 4;
        Logger.Log(fmt::format("'{}' failed with error code {}: {}", context, error->code, error->message),
                   isToBeExpected ? Log::Level::Warning : Log::Level::Error);
    }
    // The callback is copied into the task, since the task may run after Finish has returned.
    MainThreadDispatcher::InvokeOnMainThread([callback, success = !error] { callback(success); });
}

void ShowForm(void (AdConsentForms::*show)(AdConsentForms::Completion), std::string_view name, std::string_view context,
              const AdConsentManager::ConsentCallback& callback) {
    try {
        (Forms().*show)([context, callback](const FormError& error) { Finish(context, error, callback); });
    } catch (const std::exception& error) {
        // If the call throws, Finish may never run, so the caller is answered here; otherwise a
        // routine waiting for the reply would not end.
        Logger.LogError(fmt::format("'{}' threw an exception:\n{}", name, Describe(error)));
        callback(false);
    }
}

} // namespace

bool AdMobAdConsentRequester::HasConsent() const {
    return _hasUpdated && Forms().CanRequestAds();
}

bool AdMobAdConsentRequester::CanManageConsent() const {
    return _hasUpdated && Forms().IsFormAvailable();
}

void AdMobAdConsentRequester::RequestConsent(ConsentCallback callback) {
    Update([callback](bool success) {
        if (!success)
            return callback(false);
        ShowForm(&AdConsentForms::ShowFormIfRequired, "LoadAndShowConsentFormIfRequired", "RequestConsentIfRequired",
                 callback);
    });
}

void AdMobAdConsentRequester::ManageConsent(ConsentCallback callback) {
    ShowForm(&AdConsentForms::ShowPrivacyOptionsForm, "ShowPrivacyOptionsForm", "ShowPrivacyOptionsForm", callback);
}

void AdMobAdConsentRequester::Update(ConsentCallback callback) {
    // The new update takes the place of a waiting retry; without this, both would go to the
    // network.
    if (_retry)
        _retry->StopRoutine();
    const ConsentCallback finish = [this, callback](bool success) {
        callback(success);
        // Runs after the caller has been told, and on the main thread, because Finish is what
        // calls it.
        if (!success)
            Retry().StartRoutine(false);
    };
    Forms().UpdateInformation(false, [this, finish](const FormError& error) {
        // Set before Finish, so that HasConsent is up to date when the callback runs. A later
        // failure sets it back to false.
        _hasUpdated = !error;
        Finish("Update", error, finish);
    });
}

// The runner and the routine are made at the first failure and used again for later ones.
RestartableRoutine& AdMobAdConsentRequester::Retry() {
    if (!_retry) {
        _runner = Routines::RoutineRunner::CreateRuntime("AdMobAdConsentRequester");
        _retry.emplace(*_runner, [this] { return RetryRoutine(); });
    }
    return *_retry;
}

Routine AdMobAdConsentRequester::RetryRoutine() {
    Logger.LogWarning(fmt::format("Retrying UpdateConsentInformation after {} seconds", _retryDelay));
    co_yield Seconds(_retryDelay);
    // The first wait is 30 seconds. Then the larger of 60 and 300 gives 300, and from there it
    // doubles: 600, 1200 and so on.
    _retryDelay = std::max(2 * _retryDelay, SecondRetryDelay);
    UpdateConsentInformation();
}

} // namespace KVB
