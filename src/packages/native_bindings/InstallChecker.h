#pragma once

#include <string_view>

/// Tells whether another app is on the device.
namespace AppInstalledChecker::InstallChecker {

/// False when the platform fails. The scheme is for platforms that know apps by no other name.
bool IsAppInstalled(std::string_view appId, std::string_view urlScheme);

} // namespace AppInstalledChecker::InstallChecker
