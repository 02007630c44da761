/*
 * Turns the text properties pulled from the server into integers and booleans. Current picks the
 * map and the getters read one key from it; a missing or unreadable value gives the caller's
 * fallback, so callers need no error handling.
 */
#include "game/ads/ServerProperties.h"

#include "base/Log.h"
#include "base/text/ParsingUtils.h"
#include "base/text/Text.h"
#include "game/online/KVBWebService.h"

namespace KVB::ServerProperties {
namespace {

const std::string* Find(const PropertyMap& properties, std::string_view key) {
    return properties.Find(key);
}

} // namespace

int GetInt(const PropertyMap& properties, std::string_view key, int fallback) {
    const std::string* text = Find(properties, key);
    if (!text)
        return fallback;
    if (const std::optional<int> value = ParsingUtils::TryParseInt(*text))
        return *value;
    Log::Warning("The server's '{}' is no whole number: {}", key, Text::Quote(*text));
    return fallback;
}

bool GetBoolean(const PropertyMap& properties, std::string_view key, bool fallback) {
    const std::string* text = Find(properties, key);
    if (!text)
        return fallback;
    // Spaces around the word and its case don't matter: " TRUE " reads as true, while "1" gives
    // the fallback and a warning.
    const std::string lower = Text::ToLowerAscii(Text::Trim(*text));
    if (lower == "true" || lower == "false")
        return lower == "true";
    Log::Warning("The server's '{}' is neither true nor false: {}", key, Text::Quote(*text));
    return fallback;
}

const PropertyMap& Current() {
    // Static because a reference to it is returned. In an empty map every key is missing, so the
    // getters fall back silently.
    static const PropertyMap none;
    const KVBWebService* server = KVBWebService::InstanceIfAvailable();
    return server && server->HasPulled() ? server->Properties() : none;
}

} // namespace KVB::ServerProperties
