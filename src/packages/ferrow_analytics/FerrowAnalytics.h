#pragma once

#include "base/save/SaveValue.h"
#include "base/time/DateTime.h"

namespace FerrowAnalyticsPackage {

namespace Adjust {
struct FerrowAdjustData;
}

inline constexpr std::string_view PluginVersion = "1.3.2";

enum class FerrowUserPropertyType { User = 0, Device = 1, App = 2, Campaign = 3 };

/// The maker's own analytics: events wait in a file until the service has taken them. Until it is initialised, every
/// call does nothing.
namespace FerrowAnalytics {

inline constexpr bool Enabled = true;

/// A second call does nothing. Throws `FormatError` when the settings lack a table prefix.
void Initialize();
void Release();
bool IsAvailable();

/// From any thread. Parameters that are null or empty are left out.
void LogEvent(std::string_view eventName, const Save::Dictionary& eventParams = {});
/// Every later event carries it. A null or empty value changes nothing.
void SetUserProperty(FerrowUserPropertyType type, std::string_view key, const Save::Value& value);
void RemoveUserProperty(FerrowUserPropertyType type, std::string_view key);

/// Each of these logs its event only if that tells something new, in this run or any before.
void TrySendFirstOpen();
void TrySendConsent(bool hasConsent, DateTime timestamp);
void SetAdjustCampaignUserProperties(const Adjust::FerrowAdjustData& adjustData);

} // namespace FerrowAnalytics
} // namespace FerrowAnalyticsPackage
