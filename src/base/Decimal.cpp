#include "base/Decimal.h"

#include "base/Errors.h"
#include "base/text/DigitString.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ranges>

namespace {

using Coefficient = Decimal::Coefficient;

[[noreturn]] void ThrowOverflow() {
    throw OverflowError("Value was either too large or too small for a Decimal.");
}

constexpr Coefficient PowerOfTen(int exponent) {
    Coefficient power = 1;
    while (exponent-- > 0)
        power *= 10;
    return power;
}

/// An unsigned number wide enough for the product of two coefficients, in words from the least significant.
class Wide {
public:
    Wide(Coefficient value = 0) : _words{static_cast<std::uint64_t>(value), static_cast<std::uint64_t>(value >> 64)} {}

    static Wide Product(Coefficient a, Coefficient b) {
        const Wide left(a);
        const Wide right(b);
        Wide product;
        for (std::size_t i = 0; i < 2; ++i) {
            Coefficient carry = 0;
            for (std::size_t j = 0; j < 2; ++j) {
                carry += Coefficient{left._words[i]} * right._words[j] + product._words[i + j];
                product._words[i + j] = static_cast<std::uint64_t>(carry);
                carry >>= 64;
            }
            product._words[i + 2] = static_cast<std::uint64_t>(carry);
        }
        return product;
    }

    /// The coefficient that `value` has at a scale no smaller than its own.
    static Wide AtScale(Decimal value, int scale) {
        return Product(value.Magnitude(), PowerOfTen(scale - value.Scale()));
    }

    Coefficient Low() const { return Coefficient{_words[1]} << 64 | _words[0]; }
    bool Fits() const { return *this <= Wide(Decimal::MaxCoefficient); }

    Wide operator+(const Wide& other) const { return Add(other, 0, 0); }
    Wide operator-(const Wide& other) const { return Add(other, ~std::uint64_t{0}, 1); }

    /// Divides by ten and gives the digit that falls off.
    int DropDigit() {
        Coefficient rest = 0;
        for (std::uint64_t& word : _words | std::views::reverse) {
            rest = rest << 64 | word;
            word = static_cast<std::uint64_t>(rest / 10);
            rest %= 10;
        }
        return static_cast<int>(rest);
    }

    std::strong_ordering operator<=>(const Wide& other) const {
        return std::lexicographical_compare_three_way(_words.rbegin(), _words.rend(), other._words.rbegin(),
                                                      other._words.rend());
    }

private:
    Wide Add(const Wide& other, std::uint64_t flip, Coefficient carry) const {
        Wide sum;
        for (std::size_t i = 0; i < _words.size(); ++i, carry >>= 64) {
            carry += Coefficient{_words[i]} + (other._words[i] ^ flip);
            sum._words[i] = static_cast<std::uint64_t>(carry);
        }
        return sum;
    }

    std::array<std::uint64_t, 4> _words{};
};

/// Drops digits until the number fits and has at most `maxScale` decimals, rounding halves to even. `isInexact` tells
/// that something smaller than the last digit of `value` has been dropped already.
Decimal Narrow(Wide value, int scale, bool isNegative, bool isInexact = false, int maxScale = Decimal::MaxScale) {
    int dropped = 0;
    while (true) {
        const bool roundsUp = dropped > 5 || (dropped == 5 && (isInexact || value.Low() % 2 == 1));
        const Wide rounded = roundsUp ? value + Wide(1) : value;
        if (scale <= maxScale && rounded.Fits())
            return Decimal::FromParts(rounded.Low(), scale, isNegative);
        if (scale-- == 0)
            ThrowOverflow();
        isInexact |= dropped != 0;
        dropped = value.DropDigit();
    }
}

Decimal FromFloating(double value, int significantDigits) {
    if (!std::isfinite(value))
        ThrowOverflow();
    const Text::DigitString number = Text::DigitString::Of(value, significantDigits);
    return Decimal::FromDigits(number.digits, number.point - static_cast<int>(number.digits.size()), number.isNegative);
}

template <std::signed_integral Int>
Int ToInteger(Decimal value) {
    const Decimal whole = value.Truncate();
    if (whole < std::numeric_limits<Int>::min() || whole > std::numeric_limits<Int>::max())
        throw OverflowError("Value was either too large or too small for an integer.");
    return static_cast<Int>(whole.HasSignBit() ? 0 - whole.Magnitude() : whole.Magnitude());
}

} // namespace

Decimal::Decimal(float value) : Decimal(FromFloating(value, 7)) {}

Decimal::Decimal(double value) : Decimal(FromFloating(value, 15)) {}

Decimal Decimal::FromParts(Coefficient coefficient, int scale, bool isNegative) {
    if (coefficient > MaxCoefficient || scale < 0 || scale > MaxScale)
        ThrowOverflow();
    Decimal value;
    value._low = static_cast<std::uint64_t>(coefficient);
    value._high = static_cast<std::uint32_t>(coefficient >> 64);
    value._scale = static_cast<std::uint8_t>(scale);
    value._isNegative = isNegative;
    return value;
}

std::optional<Decimal> Decimal::FromWords(const Words& words) {
    const std::uint32_t flags = words[3];
    const int scale = flags >> 16 & 0xFF;
    if ((flags & 0x7F00FFFF) != 0 || scale > MaxScale)
        return std::nullopt;
    return FromParts(Coefficient{words[2]} << 64 | Coefficient{words[1]} << 32 | words[0], scale, flags >> 31);
}

Decimal Decimal::FromDigits(std::string_view digits, int exponent, bool isNegative) {
    constexpr Coefficient Full = PowerOfTen(36);
    Coefficient value = 0;
    bool isInexact = false;
    for (const char digit : digits) {
        if (value < Full) {
            value = value * 10 + static_cast<unsigned>(digit - '0');
        } else {
            isInexact |= digit != '0';
            ++exponent;
        }
    }
    for (; exponent > 0; --exponent, value *= 10)
        if (value > MaxCoefficient)
            ThrowOverflow();
    return Narrow(value, -exponent, isNegative, isInexact);
}

Decimal::Words Decimal::ToWords() const {
    return {static_cast<std::uint32_t>(_low), static_cast<std::uint32_t>(_low >> 32), _high,
            std::uint32_t{_scale} << 16 | std::uint32_t{_isNegative} << 31};
}

Decimal Decimal::Round(int decimals) const {
    return Narrow(Magnitude(), _scale, _isNegative, false, std::max(decimals, 0));
}

Decimal Decimal::Floor() const {
    const Decimal whole = Truncate();
    return whole > *this ? whole - 1 : whole;
}

Decimal Decimal::Ceiling() const {
    const Decimal whole = Truncate();
    return whole < *this ? whole + 1 : whole;
}

Decimal Decimal::Truncate() const {
    return FromParts(Magnitude() / PowerOfTen(_scale), 0, _isNegative);
}

std::int32_t Decimal::ToInt32() const {
    return ToInteger<std::int32_t>(*this);
}

std::int64_t Decimal::ToInt64() const {
    return ToInteger<std::int64_t>(*this);
}

double Decimal::ToDouble() const {
    const double magnitude = static_cast<double>(Magnitude()) / static_cast<double>(PowerOfTen(_scale));
    return _isNegative ? -magnitude : magnitude;
}

std::string Decimal::Digits() const {
    std::string digits;
    for (Coefficient rest = Magnitude(); rest != 0 || digits.empty(); rest /= 10)
        digits.insert(digits.begin(), static_cast<char>('0' + rest % 10));
    return digits;
}

std::string Decimal::ToString() const {
    std::string text = Digits();
    if (_scale > 0) {
        text.insert(0, std::max<std::size_t>(text.size(), _scale + 1u) - text.size(), '0');
        text.insert(text.size() - _scale, 1, '.');
    }
    return _isNegative && !IsZero() ? '-' + text : text;
}

Decimal operator+(Decimal a, Decimal b) {
    const int scale = std::max(a._scale, b._scale);
    const Wide left = Wide::AtScale(a, scale);
    const Wide right = Wide::AtScale(b, scale);
    if (a._isNegative == b._isNegative)
        return Narrow(left + right, scale, a._isNegative);
    if (left < right)
        return Narrow(right - left, scale, b._isNegative);
    return Narrow(left - right, scale, a._isNegative && left > right);
}

Decimal operator*(Decimal a, Decimal b) {
    return Narrow(Wide::Product(a.Magnitude(), b.Magnitude()), a._scale + b._scale, a._isNegative != b._isNegative);
}

Decimal operator/(Decimal a, Decimal b) {
    if (b.IsZero())
        throw DivideByZeroError("Attempted to divide by zero.");
    const Coefficient divisor = b.Magnitude();
    Coefficient quotient = a.Magnitude() / divisor;
    Coefficient rest = a.Magnitude() % divisor;
    int scale = a._scale - b._scale;
    // Long division, until it comes out even or there is one digit more than can be kept.
    while (scale < 0 || (rest != 0 && scale <= Decimal::MaxScale && quotient <= Decimal::MaxCoefficient)) {
        if (quotient > Decimal::MaxCoefficient)
            ThrowOverflow();
        quotient = quotient * 10 + rest * 10 / divisor;
        rest = rest * 10 % divisor;
        ++scale;
    }
    return Narrow(quotient, scale, a._isNegative != b._isNegative, rest != 0);
}

Decimal operator%(Decimal a, Decimal b) {
    if (b.IsZero())
        throw DivideByZeroError("Attempted to divide by zero.");
    if (a.Abs() < b.Abs())
        return a;
    const int scale = std::max(a._scale, b._scale);
    const Coefficient divisor = Wide::AtScale(b, scale).Low();
    Coefficient rest = a.Magnitude() % divisor;
    for (int i = a._scale; i < scale; ++i)
        rest = rest * 10 % divisor;
    return Decimal::FromParts(rest, scale, a._isNegative);
}

std::weak_ordering operator<=>(Decimal a, Decimal b) {
    const auto sign = [](Decimal value) { return value.IsZero() ? 0 : value._isNegative ? -1 : 1; };
    if (sign(a) != sign(b))
        return sign(a) <=> sign(b);
    if (a._isNegative)
        std::swap(a, b);
    if (a._scale == b._scale)
        return a.Magnitude() <=> b.Magnitude();
    const int scale = std::max(a._scale, b._scale);
    return Wide::AtScale(a, scale) <=> Wide::AtScale(b, scale);
}

Decimal operator""_m(const char* literal) {
    std::string digits = literal;
    std::erase(digits, '\'');
    const std::size_t point = digits.find('.');
    if (point == std::string::npos)
        return Decimal::FromDigits(digits, 0, false);
    digits.erase(point, 1);
    return Decimal::FromDigits(digits, -static_cast<int>(digits.size() - point), false);
}
