#pragma once

#include <string>

namespace Platform {

/// Installs what takes the place of a phone's plug-ins and SDKs where there are none. They talk to nobody. Those that
/// draw are the application's to install.
void InstallStandIns();

/// A random identifier that is made on first use and kept in the preferences.
std::string KeptIdentifier(std::string_view key);

} // namespace Platform
