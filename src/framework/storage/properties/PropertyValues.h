#pragma once

#include "base/Errors.h"
#include "base/text/ParsingUtils.h"
#include "base/time/DateTime.h"

#include <vector>

/// How the values of a balance file are written. Malformed text throws `FormatError`, and a number out of range
/// `OverflowError`.
namespace KVB::PropertyValues {

inline constexpr char ValueSeparator = ',';
inline constexpr char ObjectSeparator = ';';

/// A class that reads its own text, such as a currency bag. Its `Parse` may give an optional, empty for empty text.
template <class T>
concept SelfParsing = requires(std::string_view text) {
    T::Parse(text);
};

/// "true" or "false", in any letter case.
bool ParseBoolean(std::string_view text);
/// Exactly as in "2027-01-04 03:00:00".
DateTime ParseDateTime(std::string_view text);

/// The trimmed items of "[a, b, c]", without the empty ones.
std::vector<std::string_view> ParseStringList(std::string_view text, char separator = ValueSeparator);
/// The same by row, for "[a, b; c]".
std::vector<std::vector<std::string_view>> ParseRows(std::string_view text);

namespace Detail {

template <class Item, class Parser>
auto ParseEach(const std::vector<Item>& items, const Parser& parse) {
    std::vector<std::invoke_result_t<Parser, Item>> values;
    values.reserve(items.size());
    for (const Item& item : items)
        values.push_back(parse(item));
    return values;
}

template <class T>
inline constexpr bool IsList = false;
template <class T>
inline constexpr bool IsList<std::vector<T>> = true;

template <class T>
T Unwrap(std::optional<T> parsed) {
    if (!parsed)
        throw FormatError("The value is empty.");
    return *std::move(parsed);
}

} // namespace Detail

template <class Parser>
auto ParseList(std::string_view text, Parser parse, char separator = ValueSeparator) {
    return Detail::ParseEach(ParseStringList(text, separator), parse);
}

template <class Parser>
auto ParseJaggedList(std::string_view text, Parser parse) {
    return Detail::ParseEach(ParseRows(text), [&](const auto& row) { return Detail::ParseEach(row, parse); });
}

/// `T` is a boolean, a number, a text, a date, a self-parsing class or an optional one, or a vector or a vector of
/// vectors of those. Self-parsing values hold commas, so in a list they stand between semicolons.
template <class T>
T Parse(std::string_view text) {
    if constexpr (std::same_as<T, bool>) {
        return ParseBoolean(text);
    } else if constexpr (std::is_arithmetic_v<T> || std::same_as<T, Decimal>) {
        return ParsingUtils::Parse<T>(text);
    } else if constexpr (std::same_as<T, std::string>) {
        return std::string(text);
    } else if constexpr (std::same_as<T, DateTime>) {
        return ParseDateTime(text);
    } else if constexpr (SelfParsing<T>) {
        if constexpr (std::is_default_constructible_v<T>)
            return std::optional<T>(T::Parse(text)).value_or(T());
        else
            return Detail::Unwrap<T>(T::Parse(text));
    } else {
        using Item = typename T::value_type;
        if constexpr (!Detail::IsList<T>)
            return Item::Parse(text);
        else if constexpr (Detail::IsList<Item>)
            return ParseJaggedList(text, Parse<typename Item::value_type>);
        else
            return ParseList(text, Parse<Item>, SelfParsing<Item> ? ObjectSeparator : ValueSeparator);
    }
}

} // namespace KVB::PropertyValues
