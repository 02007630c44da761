#pragma once

#include <string>

namespace Text {

/// A finite number as decimal digits, the form in which every kind of number is rounded and laid out.
struct DigitString {
    /// Without leading or trailing zeros; empty for zero.
    std::string digits;
    /// How many digits stand before the decimal point; may be negative, or more than there are.
    int point = 0;
    bool isNegative = false;

    static DigitString Of(double value, int significantDigits);
    /// From a text of the form "-12.50" or "1.25e+01".
    static DigitString Of(std::string_view text);

    /// Halves go away from zero, as people expect of a displayed number.
    void Round(int decimals);
    /// The digits before the point, padded with zeros to `minimum`.
    std::string Whole(int minimum) const;
    /// The digits after the point, padded with zeros to `minimum`.
    std::string Fraction(int minimum) const;

private:
    char At(int index) const;
    void Normalize();
};

} // namespace Text
