/*
 * Counts seconds since a start and tells whether that start is a new one. The restart questions
 * run through Check, which turns an exception into a logged false, and compare the platform's boot
 * id with the one kept in the preferences. The uptime serves as a second sign of a restart.
 */
#include "packages/trusted_clock/DeviceTime.h"

#include "base/Log.h"
#include "base/Math.h"
#include "packages/breadcrumbs/PluginBreadcrumbs.h"
#include "platform/Clocks.h"
#include "platform/Preferences.h"
#include "platform/Services.h"

#include <source_location>

namespace ACDT {
namespace {

using Platform::Clocks;
using Platform::Get;
using PluginBreadcrumbTool::PluginBreadcrumbs::Trace;

constexpr std::string_view LastBootKey = "rebootchecker_bootID";

/// False, with an error in the log, when the platform fails to answer.
bool Check(std::string breadcrumb, std::string_view question, bool (*check)(),
           std::source_location place = std::source_location::current()) {
    try {
        return Trace(std::move(breadcrumb), check);
    } catch (const std::exception& error) {
        Log::Error("[AndroidDeviceTime] Failed to check if device {}. Reason: {}\nStacktrace:\n{}", question,
                   error.what(), place.function_name());
        return false;
    }
}

// Asking uses up the answer: a new id is stored at once, so the same question repeated within one
// boot gives false.
bool TakeNoteOfNewBoot() {
    const std::string bootId = Get<Clocks>().BootId();
    const bool isNew = bootId != Get<Platform::Preferences>().Get<std::string>(LastBootKey, "");
    if (isNew)
        Get<Platform::Preferences>().Set(LastBootKey, bootId);
    return isNew;
}

} // namespace

std::int64_t AndroidDeviceTime::GetTimeSinceBoot() {
    return Trace("acdt_get_time_since_boot", [] { return Get<Clocks>().Uptime().Ticks() / TimeSpan::TicksPerSecond; });
}

bool AndroidDeviceTime::SupportsRestartCheck() {
    return Check("acdt_supports_reboot_check", "support restart check", [] {
        const bool isSupported = !Get<Clocks>().BootId().empty();
        // The first question about a restart needs a boot to compare with.
        if (isSupported && !Get<Platform::Preferences>().Has(LastBootKey))
            TakeNoteOfNewBoot();
        return isSupported;
    });
}

// A failed id check counts as no here, which leaves the decision to the uptime.
bool AndroidDeviceTime::HasRestartedSinceLastCheck(std::int64_t lastUptime) {
    return Check("acdt_get_has_rebooted_since_last_check", "has restarted since last check", TakeNoteOfNewBoot) ||
           HasDeviceRebootedBasedOnTime(lastUptime);
}

bool AndroidDeviceTime::HasDeviceRebootedBasedOnTime(std::int64_t lastUptime) {
    // With a last uptime of 5000, an uptime of 300 means a restart. With 50 the limit is 120, so
    // 100 still counts as one and 120 does not.
    return GetTimeSinceBoot() < std::max(StartupBroadcastDelayTime, lastUptime);
}

std::int64_t FallbackDeviceTime::GetTimeSinceBoot() {
    return Math::Truncate<std::int64_t>(Get<Clocks>().RealSeconds());
}

} // namespace ACDT
