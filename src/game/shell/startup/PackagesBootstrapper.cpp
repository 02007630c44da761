/*
 * Starts three support libraries in a fixed order, guarded by a static flag.
 */
#include "game/shell/startup/PackagesBootstrapper.h"

#include "packages/ferrow_analytics/FerrowAnalytics.h"
#include "packages/install_referrer/InstallReferrers.h"
#include "packages/native_bindings/NativeBindings.h"

namespace OrvanePackageBootstrapper::PackagesBootstrapper {

void Initialize() {
    static bool initialized = false;
    if (initialized)
        return;
    OrvaneNativeBindings::NativeBindings::Instance().Initialize();
    OrvaneInstallReferrer::InstallReferrers::Initialize();
    FerrowAnalyticsPackage::FerrowAnalytics::Initialize();
    // Set only after all three calls have returned, since an exception must leave it false for the
    // next try.
    initialized = true;
}

} // namespace OrvanePackageBootstrapper::PackagesBootstrapper
