/*
 * Turns a number into a row of digits and the position of its decimal point, then rounds and
 * prints from that pair. An index outside the digits reads as zero, and rounding and padding rely
 * on this. Parsing and rounding both end by normalizing, so that zero has a single form.
 */
#include "base/text/DigitString.h"

#include <fmt/format.h>

#include <algorithm>

namespace Text {

DigitString DigitString::Of(double value, int significantDigits) {
    return Of(fmt::format("{:.{}e}", value, significantDigits - 1));
}

DigitString DigitString::Of(std::string_view text) {
    DigitString number;
    number.isNegative = text.starts_with('-');
    text.remove_prefix(number.isNegative ? 1 : 0);
    const std::size_t exponent = text.find('e');
    const std::string_view mantissa = text.substr(0, exponent);
    // "1.25e+01" has its point after 1 digit and the exponent adds 1, so digits 125 with point 2
    // mean 12.5.
    number.point = static_cast<int>(std::min(mantissa.find('.'), mantissa.size()));
    if (exponent != std::string_view::npos)
        number.point += std::stoi(std::string(text.substr(exponent + 1)));
    number.digits = mantissa;
    std::erase(number.digits, '.');
    number.Normalize();
    return number;
}

void DigitString::Round(int decimals) {
    const int kept = point + decimals;
    if (kept >= std::ssize(digits))
        return;
    const bool roundsUp = At(kept) >= '5';
    digits.resize(static_cast<std::size_t>(std::max(kept, 0)));
    if (roundsUp) {
        // The carry drops nines: 9.99 to one decimal keeps 99, loses both, and becomes 1 with
        // point 2, which is 10.
        while (digits.ends_with('9'))
            digits.pop_back();
        if (digits.empty()) {
            digits = "0";
            ++point;
        }
        ++digits.back();
    }
    Normalize();
}

std::string DigitString::Whole(int minimum) const {
    std::string text;
    for (int i = std::min(point - minimum, 0); i < point; ++i)
        text += At(i);
    return text;
}

std::string DigitString::Fraction(int minimum) const {
    std::string text;
    for (int i = point; i < std::max(static_cast<int>(digits.size()), point + minimum); ++i)
        text += At(i);
    return text;
}

char DigitString::At(int index) const {
    return index >= 0 && index < std::ssize(digits) ? digits[static_cast<std::size_t>(index)] : '0';
}

void DigitString::Normalize() {
    const std::size_t zeros = std::min(digits.find_first_not_of('0'), digits.size());
    digits.erase(0, zeros);
    point -= static_cast<int>(zeros);
    digits.erase(digits.find_last_not_of('0') + 1);
    // The reset clears the sign and the point too, so -0.004 rounded to two decimals is plain 0.
    if (digits.empty())
        *this = {};
}

} // namespace Text
