/*
 * Answers each question about tracking permission as a system without one would: not available,
 * not required, status unknown. A request shows nothing and reports Unknown through the callback.
 */
#include "packages/app_tracking/AppTrackingTransparencySDK.h"

#include "base/Enum.h"
#include "base/Guid.h"

namespace AppTrackingTransparency {

using AppTrackingTransparencySDK::TrackingConsentStatus;

// No system that the game runs on has such a permission.
namespace AppTrackingTransparencySDK {

bool Available() {
    return false;
}

bool PermissionRequired() {
    return false;
}

TrackingConsentStatus ConsentStatus() {
    return TrackingConsentStatus::Unknown;
}

std::string IDFA() {
    return Guid().ToString();
}

std::string IDFV() {
    return Guid().ToString();
}

void RequestAppTrackingConsent(const Callback& callback) {
    // The callback runs before this returns, on the caller's thread.
    callback(ATTUtils::ResponseStringToConsentStatus("Unknown"));
}

} // namespace AppTrackingTransparencySDK

TrackingConsentStatus ATTUtils::ResponseStringToConsentStatus(std::string_view response) {
    const std::optional<TrackingConsentStatus> status = Enum::Find<TrackingConsentStatus>(response);
    // The name is compared again so that only its exact spelling counts, whatever else Find may
    // accept.
    return status && Enum::NameOf(*status) == response ? *status : TrackingConsentStatus::Unknown;
}

} // namespace AppTrackingTransparency
