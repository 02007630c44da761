/*
 * Fills the placeholders of a pattern with values written the way a culture writes numbers.
 * FormatList walks the pattern and hands each brace item to FillIn, which picks the argument,
 * shows it through Formattable and pads it to the width. Showing depends on the stored type: a
 * number with a format becomes a DigitString, the format becomes a Layout, and LayOut joins the
 * two. Empty formats, NaN, infinities and hexadecimal bypass the layout.
 */
#include "base/text/Format.h"

#include "base/Errors.h"
#include "base/text/DigitString.h"
#include "base/text/Text.h"
#include "base/text/Utf8.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Text {
namespace {

struct Layout {
    int minWhole = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool isGrouped = false;
    std::string_view prefix;
    std::string_view suffix;
};

[[noreturn]] void ThrowMalformed() {
    throw FormatError("Input string was not in a correct format.");
}

/// A whole number of a few digits, which keeps a hostile pattern from asking for gigabytes of padding.
int ReadSmallNumber(std::string_view text) {
    text = Trim(text);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // An empty text fails in from_chars, and "12a" fails because the reading stops before the end.
    // A minus is accepted and counts toward the four characters.
    if (error != std::errc() || end != text.data() + text.size() || text.size() > 4)
        ThrowMalformed();
    return value;
}

bool IsStandard(std::string_view format) {
    return !format.empty() && IsAsciiLetter(format[0]) && std::ranges::all_of(format.substr(1), IsAsciiDigit);
}

Layout StandardLayout(std::string_view format) {
    const auto count = [&](int fallback) { return format.size() > 1 ? ReadSmallNumber(format.substr(1)) : fallback; };
    switch (ToUpperAscii(format)[0]) {
    case 'N': return {.minDecimals = count(2), .maxDecimals = count(2), .isGrouped = true};
    case 'F': return {.minDecimals = count(2), .maxDecimals = count(2)};
    case 'D': return {.minWhole = std::max(count(1), 1)};
    default: throw FormatError("Format specifier was invalid.");
    }
}

Layout PictureLayout(std::string_view format) {
    // Splits the format into prefix, picture and suffix: "#,##0.0# m" gives at least one whole
    // digit, one to two decimals, grouping and the suffix " m".
    const std::size_t begin = std::min(format.find_first_of("0#."), format.size());
    const std::size_t end = std::min(format.find_first_not_of("0#.,", begin), format.size());
    const std::string_view picture = format.substr(begin, end - begin);
    const std::string_view whole = picture.substr(0, picture.find('.'));
    const std::string_view fraction = picture.substr(std::min(whole.size() + 1, picture.size()));
    return {.minWhole = static_cast<int>(std::ranges::count(whole, '0')),
            .minDecimals = static_cast<int>(fraction.rfind('0') + 1),
            .maxDecimals = static_cast<int>(fraction.size()),
            .isGrouped = Contains(whole, ","),
            .prefix = format.substr(0, begin),
            .suffix = format.substr(end)};
}

std::string LayOut(DigitString number, const Layout& layout, const NumberFormat& culture) {
    // Rounding comes first because it can add a whole digit, as when 999.9 becomes 1000, and can
    // drop the sign of a number that rounds to zero.
    number.Round(layout.maxDecimals);
    std::string text = number.Whole(layout.minWhole);
    // Separators go in from the right, so the positions still to come do not shift: 1234567 is cut
    // at 4, then at 1.
    if (layout.isGrouped)
        for (std::size_t position = text.size(); position > 3;)
            text.insert(position -= 3, culture.groupSeparator);
    if (const std::string fraction = number.Fraction(layout.minDecimals); !fraction.empty())
        text += culture.decimalSeparator + fraction;
    return fmt::format("{}{}{}{}", number.isNegative ? culture.negativeSign : "", layout.prefix, text, layout.suffix);
}

std::string Localize(const std::string& invariant, const NumberFormat& culture) {
    const bool isNegative = invariant.starts_with('-');
    return (isNegative ? culture.negativeSign : "") +
           Replace(invariant.substr(isNegative), ".", culture.decimalSeparator);
}

Layout LayoutOf(std::string_view format) {
    return IsStandard(format) ? StandardLayout(format) : PictureLayout(format);
}

std::string Show(const std::string& text, std::string_view, const NumberFormat&) {
    return text;
}

std::string Show(Decimal value, std::string_view format, const NumberFormat& culture) {
    if (format.empty())
        return Localize(value.ToString(), culture);
    // Hexadecimal is handled here since StandardLayout rejects X. A negative value shows its
    // 64-bit two's complement, so -1 is sixteen f's.
    if (IsStandard(format) && ToUpperAscii(format)[0] == 'X') {
        const int width = format.size() > 1 ? ReadSmallNumber(format.substr(1)) : 1;
        const std::string hex = fmt::format("{:0{}x}", static_cast<std::uint64_t>(value.ToInt64()), width);
        return format[0] == 'X' ? ToUpperAscii(hex) : hex;
    }
    return LayOut(DigitString::Of(value.ToString()), LayoutOf(format), culture);
}

template <std::floating_point Real>
std::string Show(Real value, std::string_view format, const NumberFormat& culture) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return Localize(value < 0 ? "-Infinity" : "Infinity", culture);
    // Negative zero is shown as 0. The upper case is for the exponent, as in 1E+20.
    if (format.empty())
        return Localize(ToUpperAscii(fmt::format("{}", value == 0 ? Real{0} : value)), culture);
    // A float is widened to double here: 0.1f becomes 0.100000001..., and seven digits bring it
    // back to 0.1.
    return LayOut(DigitString::Of(value, std::same_as<Real, float> ? 7 : 15), LayoutOf(format), culture);
}

std::string FillIn(std::string_view item, std::span<const Formattable> arguments, const NumberFormat& culture) {
    // The colon is split off first, so the comma in "0:#,##0" belongs to the format and not to a
    // width.
    const auto [placement, format] = SplitAtFirst(item, ':');
    const auto [indexText, widthText] = SplitAtFirst(placement, ',');
    const int index = ReadSmallNumber(indexText);
    if (index < 0 || index >= std::ssize(arguments))
        throw FormatError("Index (zero based) must be greater than or equal to zero and less than the size of the "
                          "argument list.");
    const std::string text = arguments[static_cast<std::size_t>(index)].ToString(format, culture);
    const int width = widthText.empty() ? 0 : ReadSmallNumber(widthText);
    // The larger of width and length is taken before subtracting, since the unsigned difference
    // would wrap for a text wider than its field.
    const std::string padding(std::max<std::size_t>(std::abs(width), Utf8::Length(text)) - Utf8::Length(text), ' ');
    return width < 0 ? text + padding : padding + text;
}

} // namespace

std::string Formattable::ToString(std::string_view format, const NumberFormat& culture) const {
    return std::visit([&](const auto& value) { return Show(value, format, culture); }, _value);
}

std::string FormatList(std::string_view pattern, std::span<const Formattable> arguments, const NumberFormat& culture) {
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c != '{' && c != '}') {
            text += c;
        } else if (i + 1 < pattern.size() && pattern[i + 1] == c) {
            text += pattern[++i];
        } else {
            // An item ends at the first closing brace, so a format cannot hold one. Inserted text
            // goes straight to the result, and its own braces are not read again.
            const std::size_t end = pattern.find('}', i);
            if (c == '}' || end == std::string_view::npos)
                ThrowMalformed();
            text += FillIn(pattern.substr(i + 1, end - i - 1), arguments, culture);
            i = end;
        }
    }
    return text;
}

} // namespace Text
