/*
 * Reduces typed preferences to the int, float and string that the platform's store is given. A
 * bool travels as an int, a 64-bit number as decimal text, and a date as a packed number in such
 * text. Getter and setter of a kind must change together, or values already on the device are
 * misread.
 */
#include "packages/prefs/PlayerProjectPrefs.h"

#include "base/Log.h"
#include "base/text/ParsingUtils.h"
#include "platform/Clocks.h"
#include "platform/Preferences.h"
#include "platform/Services.h"

namespace ProjectPrefsTool::PlayerProjectPrefs {
namespace {

Platform::Preferences& Store() {
    return Platform::Get<Platform::Preferences>();
}

} // namespace

bool HasKey(std::string_view key) {
    return Store().Has(key);
}

void DeleteKey(std::string_view key) {
    Store().Remove(key);
}

int GetInt(std::string_view key, int defaultValue) {
    return Store().Get(key, defaultValue);
}

void SetInt(std::string_view key, int value) {
    Store().Set(key, value);
}

std::int64_t GetLong(std::string_view key, std::int64_t defaultValue) {
    return ParsingUtils::TryParseLong(GetString(key)).value_or(defaultValue);
}

void SetLong(std::string_view key, std::int64_t value) {
    SetString(key, std::to_string(value));
}

float GetFloat(std::string_view key, float defaultValue) {
    return Store().Get(key, defaultValue);
}

void SetFloat(std::string_view key, float value) {
    Store().Set(key, value);
}

bool GetBool(std::string_view key, bool defaultValue) {
    // The default takes the same route as 1 or 0. A stored 2 reads as true, 0 and negative numbers
    // as false.
    return GetInt(key, defaultValue ? 1 : 0) > 0;
}

void SetBool(std::string_view key, bool value) {
    SetInt(key, value ? 1 : 0);
}

std::string GetString(std::string_view key, std::string defaultValue) {
    return Store().Get(key, std::move(defaultValue));
}

void SetString(std::string_view key, std::string value) {
    Store().Set(key, std::move(value));
}

DateTime GetDateTime(std::string_view key, DateTime defaultValue) {
    // Needed because `GetLong` gives 0 for a missing key, which would be unpacked as a date
    // instead of yielding the default.
    if (!HasKey(key))
        return defaultValue;
    const std::int64_t packed = GetLong(key);
    try {
        // A number that `Unpack` rejects with `ArgumentError` is logged and gives the default;
        // other exceptions reach the caller.
        return DateTime::Unpack(packed, Platform::Get<Platform::Clocks>());
    } catch (const ArgumentError&) {
        Log::Warning("Failed to parse {} {} from binary {}", key, "DateTime", packed);
        return defaultValue;
    }
}

void SetDateTime(std::string_view key, DateTime value) {
    SetLong(key, value.Pack(Platform::Get<Platform::Clocks>()));
}

} // namespace ProjectPrefsTool::PlayerProjectPrefs
