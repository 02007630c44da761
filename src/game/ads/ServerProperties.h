#pragma once

#include "framework/storage/properties/PropertiesParser.h"

/// Reads the ad limits from the game server's properties. A value that is missing takes the default; one that does
/// not read takes it too, with a warning.
namespace KVB::ServerProperties {

int GetInt(const PropertyMap& properties, std::string_view key, int fallback);
/// "true" or "false", in any case.
bool GetBoolean(const PropertyMap& properties, std::string_view key, bool fallback);
/// From the web service, when there is one and it has pulled; otherwise empty.
const PropertyMap& Current();

} // namespace KVB::ServerProperties
