#include "game/shell/startup/PackagesBootstrapper.h"

namespace OrvanePackageBootstrapper::PackagesBootstrapper {

void Initialize() {
    static bool initialized = false;
    if (initialized)
        return;
    // TODO(online): initialise NativeBindings, InstallReferrers and FerrowAnalytics, in that order
    initialized = true;
}

} // namespace OrvanePackageBootstrapper::PackagesBootstrapper
