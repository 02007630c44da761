/*
 * Holds the parts of the record view that need no template: dates are packed and unpacked with the
 * platform's clocks, and the helpers that throw build their messages here.
 */
#include "packages/save_game/RecordView.h"

#include "platform/Clocks.h"
#include "platform/Services.h"

#include <fmt/format.h>

namespace Save {

std::int64_t PackDateTime(DateTime time) {
    return time.Pack(Platform::Get<Platform::Clocks>());
}

DateTime UnpackDateTime(std::int64_t packed) {
    return DateTime::Unpack(packed, Platform::Get<Platform::Clocks>());
}

namespace Detail {

void ThrowWrongKind(const Value& found, std::string_view key, std::string_view expected) {
    throw InvalidOperationError(fmt::format("Found {} at _storage[{}]. Expecting {}", found.KindName(), key, expected));
}

void ThrowWrongItem(const Value& found, std::string_view key, std::size_t index, std::string_view expected) {
    // Completes the brackets of the other message: key "scores" and index 2 give
    // `_storage[scores][2]`.
    ThrowWrongKind(found, fmt::format("{}][{}", key, index), expected);
}

void ThrowNullModel() {
    throw NullReferenceError("A null model has no record to store.");
}

} // namespace Detail
} // namespace Save
