#pragma once

#include "base/save/SaveValue.h"

/// Tolerant readers of a saved record. A missing key gives the fallback; so does a value that cannot be converted, with
/// an error in the log.
namespace TALMO::Core::IDictionaryExtensions {

Save::Value Get(const Save::Dictionary& record, std::string_view key, Save::Value fallback = {});
std::string GetString(const Save::Dictionary& record, std::string_view key, std::string fallback = {});
std::int32_t GetInt(const Save::Dictionary& record, std::string_view key, std::int32_t fallback = 0);
std::int64_t GetLong(const Save::Dictionary& record, std::string_view key, std::int64_t fallback = 0);
bool GetBoolean(const Save::Dictionary& record, std::string_view key, bool fallback = false);

} // namespace TALMO::Core::IDictionaryExtensions
