#pragma once

#include "base/Enum.h"
#include "base/time/DateTime.h"

/// The platform's preferences, with one stored form for each further kind of value. What is missing, or cannot be read,
/// gives the default.
namespace ProjectPrefsTool::PlayerProjectPrefs {

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);

int GetInt(std::string_view key, int defaultValue = 0);
void SetInt(std::string_view key, int value);
std::int64_t GetLong(std::string_view key, std::int64_t defaultValue = 0);
void SetLong(std::string_view key, std::int64_t value);
float GetFloat(std::string_view key, float defaultValue = 0);
void SetFloat(std::string_view key, float value);
bool GetBool(std::string_view key, bool defaultValue = false);
void SetBool(std::string_view key, bool value);
std::string GetString(std::string_view key, std::string defaultValue = {});
void SetString(std::string_view key, std::string value);
/// A stored text that is no number gives the earliest date, not the default.
DateTime GetDateTime(std::string_view key, DateTime defaultValue = {});
void SetDateTime(std::string_view key, DateTime value);

/// In any letter case.
template <Enum::Scoped E>
E GetEnum(std::string_view key, E defaultValue) {
    return Enum::TryParse<E>(GetString(key)).value_or(defaultValue);
}

/// As its name, or as its number if it has none.
template <Enum::Scoped E>
void SetEnum(std::string_view key, E value) {
    SetString(key, Enum::IsDefined(value) ? std::string(Enum::NameOf(value)) : std::to_string(static_cast<int>(value)));
}

} // namespace ProjectPrefsTool::PlayerProjectPrefs
