#pragma once

namespace OrvanePackageBootstrapper::PackagesBootstrapper {

/// Starts the support libraries, once. If one of them throws, the next call tries them all again.
void Initialize();

} // namespace OrvanePackageBootstrapper::PackagesBootstrapper
