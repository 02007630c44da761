/*
 * Implements the consent requester in two ways. The Android one forwards each call to the
 * platform's consent dialog service, and turns exceptions into a log entry and a fallback value.
 * The dummy one shows no dialog: it logs what a device would do and reports acceptance. Both
 * deliver the dialog's answer through ConsentRequestCallback.
 */
#include "packages/consent_requester/Requesters.h"

#include "platform/Clocks.h"
#include "platform/Services.h"
#include "platform/services/ConsentDialog.h"

namespace Orvane::Consent::Internal {
namespace {

using Platform::ConsentDialog;

// The call may be a member function pointer or a lambda, as std::invoke takes both. The result
// type is also that of the fallback.
template <class Result, class Call>
Result Try(std::string_view member, Call call, Result onFailure) {
    try {
        // The service is fetched inside the try, so an exception from the lookup gives the
        // fallback too.
        return std::invoke(call, Platform::Get<ConsentDialog>());
    } catch (const std::exception& error) {
        Log::Error("[AndroidConsentRequester] Failed to call '{}'.\n {}", member, error.what());
        return onFailure;
    }
}

/// Tells whether it went well.
template <class Call>
bool TryCommand(std::string_view member, Call call) {
    // Whatever the call returns is dropped: true means only that it did not throw.
    const auto succeed = [&](ConsentDialog& dialog) {
        std::invoke(call, dialog);
        return true;
    };
    return Try(member, succeed, false);
}

} // namespace

bool AndroidConsentRequester::IsLocatedInEU() {
    // The one query whose fallback is true: when the location cannot be told, the player counts as
    // being in the EU.
    return Try("IsLocatedInEU", &ConsentDialog::IsLocatedInEU, true);
}

bool AndroidConsentRequester::HasRequestedConsent() {
    return Try("HasRequestedConsent", &ConsentDialog::HasRequestedConsent, false);
}

bool AndroidConsentRequester::HasConsent() {
    return Try("HasConsent", &ConsentDialog::HasConsent, false);
}

std::int64_t AndroidConsentRequester::ConsentRequestTimeStamp() {
    // The typed zero makes the result 64 bits wide. A plain 0 would make it an int, too small for
    // milliseconds since 1970.
    return Try("ConsentRequestTimeStamp", &ConsentDialog::ConsentTimeStamp, std::int64_t{0});
}

bool AndroidConsentRequester::IsShowingConsentDialog() {
    return Try("IsShowingConsentDialog", &ConsentDialog::IsShowing, false);
}

void AndroidConsentRequester::ResetConsent() {
    // The outcome can be ignored, since a failure has already been logged.
    TryCommand("ResetConsent", &ConsentDialog::Reset);
}

bool AndroidConsentRequester::ShowConsentDialog(std::string title, std::string message, std::string tosButtonLabel,
                                                std::string acceptButtonLabel) {
    // Capturing by reference is enough, as the lambda runs before this method returns.
    return TryCommand("ShowConsentDialog", [&](ConsentDialog& dialog) {
        dialog.Show({title, message, tosButtonLabel, acceptButtonLabel}, ConsentRequestCallback);
    });
}

std::int64_t DummyConsentRequester::ConsentRequestTimeStamp() {
    const TimeSpan sinceEpoch = Platform::Get<Platform::Clocks>().LocalNow() - DateTime::UnixEpoch();
    return sinceEpoch.Ticks() / TimeSpan::TicksPerMillisecond;
}

void DummyConsentRequester::ResetConsent() {
    Log::Info("[ConsentRequester] On Device the consent would be reset.");
}

bool DummyConsentRequester::ShowConsentDialog(std::string, std::string, std::string, std::string) {
    Log::Info("[ConsentRequester] On Device a consent dialog would be shown.");
    // Takes the same path as a real answer, so listeners of ConsentReceivedEvent need no special
    // case.
    ConsentRequestCallback("true");
    return true;
}

} // namespace Orvane::Consent::Internal
