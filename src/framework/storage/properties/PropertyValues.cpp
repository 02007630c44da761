/*
 * Reads booleans, dates and bracketed lists from balance text. A list is narrowed in steps: the
 * text between the brackets is cut at a separator, and the pieces are then trimmed. The resulting
 * items are views into the caller's text, which must outlive them.
 */
#include "framework/storage/properties/PropertyValues.h"

#include "base/save/SaveValue.h"
#include "base/text/Text.h"

#include <algorithm>

namespace KVB::PropertyValues {
namespace {

std::string_view InsideBrackets(std::string_view text, const char* failure) {
    const std::size_t open = text.find('[');
    const std::size_t close = text.find(']');
    // A missing "[" is caught by the second test, since npos is greater than any position of "]".
    if (close == std::string_view::npos || close < open)
        throw FormatError(failure);
    return text.substr(open + 1, close - open - 1);
}

std::vector<std::string_view> Pieces(std::string_view text, char separator) {
    std::vector<std::string_view> pieces = Text::Split(text, separator);
    // This makes "[]" an empty list and not a list of one empty item.
    std::erase(pieces, "");
    return pieces;
}

std::vector<std::string_view> Items(std::string_view text, char separator) {
    return Detail::ParseEach(Pieces(text, separator), &Text::Trim);
}

} // namespace

bool ParseBoolean(std::string_view text) {
    return Save::Value(text).ToBoolean();
}

DateTime ParseDateTime(std::string_view text) {
    constexpr std::string_view Shape = "0000-00-00 00:00:00";
    const auto fits = [](char c, char wanted) { return wanted == '0' ? Text::IsAsciiDigit(c) : c == wanted; };
    // The shape check compares lengths too, so "2027-1-4 03:00:00" fails before TryParse sees it.
    const std::optional<DateTime> time =
        std::ranges::equal(text, Shape, fits) ? DateTime::TryParse(text) : std::nullopt;
    if (!time)
        throw FormatError("String was not recognized as a valid DateTime.");
    return *time;
}

std::vector<std::string_view> ParseStringList(std::string_view text, char separator) {
    return Items(InsideBrackets(text, "Unable to parse array"), separator);
}

std::vector<std::vector<std::string_view>> ParseRows(std::string_view text) {
    // "[a, b; c]" is first cut into "a, b" and " c", and then into the rows {a, b} and {c}.
    return Detail::ParseEach(Pieces(InsideBrackets(text, "Unable to parse nested array"), ObjectSeparator),
                             [](std::string_view row) { return Items(row, ValueSeparator); });
}

} // namespace KVB::PropertyValues
