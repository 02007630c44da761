#pragma once

#include "game/shell/KVBGameConstants.h"

/// The addresses of the game server's pages. All are empty while the settings name no server.
namespace KVB::QuillonServerUrl {

std::string CreateUrl(KVBEnums::PlatformType platformType, bool allowCheaterOverride, std::string_view page);
std::string_view GetPlatformString(KVBEnums::PlatformType platformType);
/// The first label of the server's host name. Cheaters get the same.
std::string GetSubdomain(bool allowCheaterOverride);

std::string UserPropsUrl();
std::string ApiUrl();
std::string ErrorUrl();
std::string AnrUrl();
std::string NextGenLoggingUrl();

} // namespace KVB::QuillonServerUrl
