/*
 * Parses numbers in two steps: Scan checks the shape of the text and splits it into sign, whole
 * digits and fraction digits, and Parse turns these parts into the requested type. Since Scan lets
 * only digits through, a later from_chars failure is a matter of range and not of format. TryParse
 * takes the same path and turns an Error into an empty result.
 */
#include "base/text/ParsingUtils.h"

#include "base/Errors.h"
#include "base/text/Text.h"

#include <algorithm>
#include <charconv>
#include <fmt/format.h>
#include <limits>

namespace ParsingUtils {
namespace {

struct Parts {
    std::string whole;
    std::string fraction;
    bool isNegative = false;
};

Parts Scan(std::string_view text) {
    const auto isSign = [](char c) { return c == '+' || c == '-'; };
    Parts parts;
    text = Text::Trim(text);
    // One sign is taken, from the front or the back. White space may stand before a trailing sign,
    // as in "12 -", but not after a leading one, where it fails the digit check.
    if (!text.empty() && isSign(text.front())) {
        parts.isNegative = text.front() == '-';
        text.remove_prefix(1);
    } else if (!text.empty() && isSign(text.back())) {
        parts.isNegative = text.back() == '-';
        text = Text::TrimEnd(text.substr(0, text.size() - 1));
    }
    const auto [whole, fraction] = Text::SplitAtFirst(text, '.');
    parts.whole = Text::Replace(whole, ",", "");
    parts.fraction = fraction;
    // A second point, or a comma after the point, is still in the fraction and fails here. Either
    // part may be empty, as in ".5" or "5.", but not both.
    const std::string digits = parts.whole + parts.fraction;
    if (digits.empty() || whole.starts_with(',') || !std::ranges::all_of(digits, Text::IsAsciiDigit))
        throw FormatError("Input string was not in a correct format.");
    return parts;
}

template <class Number>
constexpr std::string_view KindName() {
    if constexpr (std::same_as<Number, std::int32_t>)
        return "a 32-bit integer";
    else if constexpr (std::same_as<Number, std::uint32_t>)
        return "a 32-bit unsigned integer";
    else if constexpr (std::same_as<Number, std::int64_t>)
        return "a 64-bit integer";
    else if constexpr (std::same_as<Number, float>)
        return "a single-precision number";
    else
        return "a double-precision number";
}

template <class Number>
[[noreturn]] void ThrowOutOfRange() {
    throw OverflowError(fmt::format("The number is too large or too small for {}.", KindName<Number>()));
}

// True for an empty text as well, so "5." passes as an integer.
bool IsZero(std::string_view digits) {
    return digits.find_first_not_of('0') == std::string_view::npos;
}

} // namespace

template <class Number>
Number Parse(std::string_view text) {
    // Scan would reject these words, so they are matched first, in this exact spelling only.
    if constexpr (std::floating_point<Number>) {
        const std::string_view word = Text::Trim(text);
        if (word == "NaN")
            return std::numeric_limits<Number>::quiet_NaN();
        if (word == "Infinity" || word == "-Infinity")
            return std::numeric_limits<Number>::infinity() * (word == "Infinity" ? 1 : -1);
    }

    const Parts parts = Scan(text);
    if constexpr (std::same_as<Number, Decimal>) {
        return Decimal::FromDigits(parts.whole + parts.fraction, -static_cast<int>(parts.fraction.size()),
                                   parts.isNegative);
    } else {
        // from_chars refuses a minus for an unsigned type, so the sign of "-0" is dropped; "-5"
        // keeps it and ends as out of range.
        const bool needsSign = parts.isNegative && !IsZero(parts.whole + parts.fraction);
        std::string plain = (needsSign ? "-0" : "0") + parts.whole;
        if constexpr (std::floating_point<Number>)
            plain += '.' + parts.fraction;
        else if (!IsZero(parts.fraction))
            // Out of range by kind, as the callers expect; the message says what is wrong with the text.
            throw OverflowError(fmt::format("The text has a fraction, which {} cannot hold.", KindName<Number>()));
        // from_chars leaves the value untouched when it fails, so this zero is what a vanishing
        // fraction returns.
        Number value{};
        // A fraction too small to hold is zero, not an error.
        if (std::from_chars(plain.data(), plain.data() + plain.size(), value).ec != std::errc() && !IsZero(parts.whole))
            ThrowOutOfRange<Number>();
        return value;
    }
}

template <class Number>
std::optional<Number> TryParse(std::string_view text) {
    try {
        return Parse<Number>(text);
    } catch (const Error&) {
        return std::nullopt;
    }
}

// The template bodies live in this source file, so other sources can link only to the types
// instantiated here.
template std::int32_t Parse(std::string_view);
template std::uint32_t Parse(std::string_view);
template std::int64_t Parse(std::string_view);
template float Parse(std::string_view);
template double Parse(std::string_view);
template Decimal Parse(std::string_view);
template std::optional<std::int32_t> TryParse(std::string_view);
template std::optional<std::uint32_t> TryParse(std::string_view);
template std::optional<std::int64_t> TryParse(std::string_view);
template std::optional<float> TryParse(std::string_view);
template std::optional<double> TryParse(std::string_view);
template std::optional<Decimal> TryParse(std::string_view);

} // namespace ParsingUtils
