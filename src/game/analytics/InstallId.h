#pragma once

#include <string>

/// What tells this installation from all others, through every new game.
namespace KVB::InstallId {

/// The first call ever makes it, and saves at once.
const std::string& UniqueInstallId();

} // namespace KVB::InstallId
