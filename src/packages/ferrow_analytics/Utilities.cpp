/*
 * Supplies the place of the analytics save file, the current time in microseconds and the
 * addresses of the service. The three addresses differ only in the page that they hand to
 * `AddressOf`, which looks them up anew at each call.
 */
#include "packages/ferrow_analytics/Utilities.h"

#include "base/Math.h"
#include "packages/trusted_clock/AntiCheatDateTime.h"
#include "platform/Services.h"
#include "platform/Settings.h"

namespace FerrowAnalyticsPackage::Internal {
namespace {

std::string AddressOf(std::string_view page) {
    return Platform::Get<Platform::Settings>().Address("services.analytics", page);
}

} // namespace

std::filesystem::path Utilities::SaveFilePath() {
    return Platform::Get<Platform::Files>().DataFolder() / "FerrowAnalytics/FerrowAnalytics.dat";
}

std::int64_t Utilities::GetCurrentUtcMicroseconds() {
    const TimeSpan sinceEpoch = ACDT::AntiCheatDateTime::UtcNow() - DateTime::UnixEpoch();
    // Multiplied before the fraction is cut, so that parts of a millisecond survive: 1.5 ms gives
    // 1500.
    return Math::Truncate<std::int64_t>(sinceEpoch.TotalMilliseconds() * 1000);
}

std::string EndPoint::GetEndPoint() {
    return AddressOf("");
}

std::string EndPoint::AnalyticsEndPoint() {
    return AddressOf("events");
}

std::string EndPoint::PropertiesEndPoint() {
    return AddressOf("get_properties");
}

} // namespace FerrowAnalyticsPackage::Internal
