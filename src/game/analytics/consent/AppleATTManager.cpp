/*
 * Reads the system's tracking status and asks the player only while it is undecided. The answer
 * comes back through the main thread and is reported to Analytics.
 */
#include "game/analytics/consent/AppleATTManager.h"

#include "framework/routines/MainThreadDispatcher.h"
#include "game/analytics/Analytics.h"
#include "game/analytics/consent/Reply.h"

namespace KVB::AppleATTManager {
namespace {

namespace Sdk = AppTrackingTransparency::AppTrackingTransparencySDK;
using Sdk::TrackingConsentStatus;

bool IsNeeded() {
    return Sdk::Available() && Sdk::PermissionRequired();
}

} // namespace

bool HasConsent() {
    // A refusal gives false here, but ShouldAskPermission is then false too, so the player is not
    // asked again.
    return !IsNeeded() || Sdk::ConsentStatus() == TrackingConsentStatus::Authorized;
}

bool ShouldAskPermission() {
    return IsNeeded() && Sdk::ConsentStatus() == TrackingConsentStatus::NotDetermined;
}

void RequestConsentIfRequired(const Action& callback) {
    if (!ShouldAskPermission())
        return callback();
    Sdk::RequestAppTrackingConsent([callback](TrackingConsentStatus status) {
        MainThreadDispatcher::InvokeOnMainThread([callback, status] {
            // The caller goes on before the answer is reported, and is not handed the status;
            // HasConsent tells it.
            callback();
            Analytics::LogATTConsentResponse(status);
        });
    });
}

Routine RequestATTIfRequiredRoutine() {
    Reply reply;
    RequestConsentIfRequired(reply.Callback());
    // With nothing to ask, the reply is already there and no frame is waited.
    while (!reply.HasCome())
        co_yield NextFrame;
}

} // namespace KVB::AppleATTManager
