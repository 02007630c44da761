/*
 * Reads values from a saved record without letting a conversion error reach the caller. The typed
 * getters each pass a conversion method of `Save::Value` to `Convert`, which does the lookup and
 * the error handling for them, while `Get` copies the stored value as it is.
 */
#include "framework/utilities/IDictionaryExtensions.h"

#include "base/Log.h"

namespace TALMO::Core::IDictionaryExtensions {
namespace {

template <class T>
T Convert(const Save::Dictionary& record, std::string_view key, T fallback, T (Save::Value::*convert)() const) {
    try {
        // A missing key skips the conversion and reaches the fallback without a log entry.
        if (const Save::Value* value = record.Find(key))
            return (value->*convert)();
    } catch (const Error& error) {
        // The error ends here, and control goes on to the same fallback. Exceptions of types other
        // than `Error` still pass to the caller.
        Log::Error("The stored value '{}' cannot be read: {}", key, Describe(error));
    }
    return fallback;
}

} // namespace

Save::Value Get(const Save::Dictionary& record, std::string_view key, Save::Value fallback) {
    const Save::Value* value = record.Find(key);
    if (value)
        return *value;
    return fallback;
}

std::string GetString(const Save::Dictionary& record, std::string_view key, std::string fallback) {
    return Convert(record, key, std::move(fallback), &Save::Value::ToString);
}

std::int32_t GetInt(const Save::Dictionary& record, std::string_view key, std::int32_t fallback) {
    return Convert(record, key, fallback, &Save::Value::ToInt32);
}

std::int64_t GetLong(const Save::Dictionary& record, std::string_view key, std::int64_t fallback) {
    return Convert(record, key, fallback, &Save::Value::ToInt64);
}

bool GetBoolean(const Save::Dictionary& record, std::string_view key, bool fallback) {
    return Convert(record, key, fallback, &Save::Value::ToBoolean);
}

} // namespace TALMO::Core::IDictionaryExtensions
