#include "packages/prefs/PlayerProjectPrefs.h"

#include "base/Log.h"
#include "base/text/ParsingUtils.h"
#include "base/text/Text.h"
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
    if (!HasKey(key))
        return defaultValue;
    const std::int64_t packed = GetLong(key);
    try {
        return DateTime::Unpack(packed, Platform::Get<Platform::Clocks>());
    } catch (const ArgumentError&) {
        Log::Warning("Failed to parse {} {} from binary {}", key, "DateTime", packed);
        return defaultValue;
    }
}

void SetDateTime(std::string_view key, DateTime value) {
    SetLong(key, value.Pack(Platform::Get<Platform::Clocks>()));
}

int GetNamed(std::string_view key, int defaultValue, std::span<const std::string_view> names) {
    const std::string text = GetString(key);
    const auto found = std::ranges::find_if(
        names, [&](std::string_view name) { return Text::EqualsIgnoringCase(name, Text::Trim(text)); });
    if (found != names.end())
        return static_cast<int>(found - names.begin());
    return ParsingUtils::TryParseInt(text).value_or(defaultValue);
}

void SetNamed(std::string_view key, int value, std::span<const std::string_view> names) {
    const bool hasName = value >= 0 && value < std::ssize(names);
    SetString(key, hasName ? std::string(names[static_cast<std::size_t>(value)]) : std::to_string(value));
}

} // namespace ProjectPrefsTool::PlayerProjectPrefs
