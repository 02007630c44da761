#pragma once

#include "base/DateTime.h"

#include <span>

namespace ProjectPrefsTool {

/// An enumeration whose members count from 0, and which lists their names in a function `NamesOf(Enum)` beside it.
template <class Enum>
concept NamedEnum = std::is_enum_v<Enum> && requires(Enum value) {
    std::span<const std::string_view>(NamesOf(value));
};

/// The platform's preferences, with one stored form for each further kind of value. What is missing, or cannot be read,
/// gives the default.
namespace PlayerProjectPrefs {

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

/// Stored as its name, or as its number if it has none, and read in any letter case.
int GetNamed(std::string_view key, int defaultValue, std::span<const std::string_view> names);
void SetNamed(std::string_view key, int value, std::span<const std::string_view> names);

template <NamedEnum Enum>
Enum GetEnum(std::string_view key, Enum defaultValue) {
    return static_cast<Enum>(GetNamed(key, static_cast<int>(defaultValue), NamesOf(defaultValue)));
}

template <NamedEnum Enum>
void SetEnum(std::string_view key, Enum value) {
    SetNamed(key, static_cast<int>(value), NamesOf(value));
}

} // namespace PlayerProjectPrefs
} // namespace ProjectPrefsTool
