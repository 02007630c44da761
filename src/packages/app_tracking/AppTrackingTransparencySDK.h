#pragma once

#include "base/Delegate.h"

#include <string>

namespace AppTrackingTransparency {

/// The operating system's permission to track the player, on systems that have one.
namespace AppTrackingTransparencySDK {

enum class TrackingConsentStatus {
    NotDetermined = 0,
    Authorized = 1,
    Denied = 2,
    Restricted = 3,
    Unknown = 4,
    UnavailableOnOSVersion = 5
};

/// It may be called on any thread.
using Callback = Delegate<void(TrackingConsentStatus)>;

bool Available();
bool PermissionRequired();
TrackingConsentStatus ConsentStatus();
/// The advertising and the vendor identifier.
std::string IDFA();
std::string IDFV();
void RequestAppTrackingConsent(const Callback& callback);

} // namespace AppTrackingTransparencySDK

namespace ATTUtils {

AppTrackingTransparencySDK::TrackingConsentStatus ResponseStringToConsentStatus(std::string_view response);

} // namespace ATTUtils
} // namespace AppTrackingTransparency
