/*
 * Answers where an installation came from, with one implementation for Google Play and a fixed one
 * for iOS. `Initialize` requests the referral from the platform, and the getters later read
 * whatever is known by then, each through `Ask`. Exceptions are logged and not passed on, so
 * callers need no handling of their own, but cannot tell a failure from a blank answer.
 */
#include "packages/install_referrer/InstallReferrers.h"

#include "packages/breadcrumbs/PluginBreadcrumbs.h"
#include "packages/debug_tools/DebugUtility.h"
#include "platform/Services.h"
#include "platform/services/Installation.h"

#include <source_location>

namespace OrvaneInstallReferrer {
namespace {

using Platform::Installation;
using PluginBreadcrumbTool::PluginBreadcrumbs::Trace;

constexpr DebugTools::DebugUtility Logger("InstallReferrerGooglePlay");

// The default for `place` is evaluated at the call, so the log names the function that caught the
// error. That single name is all that follows "Stacktrace".
void ReportFailure(std::string_view what, const std::exception& error,
                   std::source_location place = std::source_location::current()) {
    Logger.LogError(
        fmt::format("Failed to {}. Reason: {}\nStacktrace:\n{}", what, error.what(), place.function_name()));
}

class GooglePlayInstallReferrerImplementation final : public GooglePlay::IGooglePlayInstallReferrer {
public:
    // Each getter asks for the whole referral and takes one field; the text only names the call in
    // breadcrumbs and logs.
    std::string ReferrerUrl() override { return Ask("getReferrerUrl").url; }
    std::int64_t ReferrerClickTimeStamp() override { return Ask("getReferrerClickTime").clickTime; }
    std::int64_t AppInstallTimeStamp() override { return Ask("getAppInstallTime").installTime; }
    bool InstantExperienceLaunched() override { return Ask("getInstantExperienceLaunched").wasInstantExperience; }

    void Initialize() override {
        try {
            // Nothing is returned or stored here: the outcome shows only in what `KnownReferral`
            // gives later.
            Trace("install_referrer_initialize", [] { Platform::Get<Installation>().RequestReferral(); });
        } catch (const std::exception& error) {
            ReportFailure("Initialize the InstallReferrer", error);
        }
    }

private:
    static Installation::Referral Ask(const std::string& method) {
        try {
            // For the click time the breadcrumb is "install_referrer_method_getReferrerClickTime".
            return Trace("install_referrer_method_" + method,
                         [] { return Platform::Get<Installation>().KnownReferral(); });
        } catch (const std::exception& error) {
            ReportFailure("call '" + method + "'", error);
            // An empty referral is what makes the answers blank after a failure.
            return {};
        }
    }
};

class IOSInstallReferrerDummy final : public iOS::IIOSInstallReferrer {
public:
    std::string AttributionToken() override { return "DummyAttributionToken"; }
};

} // namespace

GooglePlay::IGooglePlayInstallReferrer& InstallReferrers::GooglePlayInstallReferrer() {
    // Built at the first call; later calls return the same object.
    static Immortal<GooglePlayInstallReferrerImplementation> referrer;
    return *referrer;
}

iOS::IIOSInstallReferrer& InstallReferrers::IOSInstallReferrer() {
    static Immortal<IOSInstallReferrerDummy> referrer;
    return *referrer;
}

} // namespace OrvaneInstallReferrer
