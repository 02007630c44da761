#pragma once

#include <array>
#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

/// An exact decimal number, for money: a sign, a 96-bit coefficient, and a scale of 0 to 28 digits after the point.
///
/// The scale shows in the text (30000.0 is not written like 30000) but not in comparisons. A result with too many
/// digits is rounded, halves to even; one that is too large throws `OverflowError`.
class Decimal {
public:
    __extension__ using Coefficient = unsigned __int128;
    /// Low, middle and high bits of the coefficient, then the flags: scale in bits 16 to 23, sign in bit 31.
    using Words = std::array<std::uint32_t, 4>;

    static constexpr int MaxScale = 28;
    static constexpr Coefficient MaxCoefficient = (Coefficient{1} << 96) - 1;

    constexpr Decimal() = default;
    template <std::integral Int>
    constexpr Decimal(Int value) {
        if constexpr (std::signed_integral<Int>)
            _isNegative = value < 0;
        // Widened with its sign, so that `0 - bits` is the magnitude of a negative value.
        using Wide = std::conditional_t<std::signed_integral<Int>, std::int64_t, std::uint64_t>;
        const auto bits = static_cast<std::uint64_t>(static_cast<Wide>(value));
        _low = _isNegative ? 0 - bits : bits;
    }
    /// Keeps 7 significant digits.
    explicit Decimal(float value);
    /// Keeps 15 significant digits.
    explicit Decimal(double value);

    static Decimal FromParts(Coefficient coefficient, int scale, bool isNegative);
    /// Nothing for flags that no decimal has.
    static std::optional<Decimal> FromWords(const Words& words);
    /// From plain digits, times ten to the power of `exponent`.
    static Decimal FromDigits(std::string_view digits, int exponent, bool isNegative);
    static Decimal Max() { return FromParts(MaxCoefficient, 0, false); }
    static Decimal Min() { return -Max(); }

    constexpr Coefficient Magnitude() const { return Coefficient{_high} << 64 | _low; }
    constexpr int Scale() const { return _scale; }
    /// A zero can have it too.
    constexpr bool HasSignBit() const { return _isNegative; }
    constexpr bool IsZero() const { return _low == 0 && _high == 0; }
    Words ToWords() const;

    Decimal Round(int decimals = 0) const;
    Decimal Floor() const;
    Decimal Ceiling() const;
    Decimal Truncate() const;
    Decimal Abs() const { return _isNegative ? -*this : *this; }

    /// These two drop the fraction, and throw when the rest does not fit.
    std::int32_t ToInt32() const;
    std::int64_t ToInt64() const;
    double ToDouble() const;
    float ToFloat() const { return static_cast<float>(ToDouble()); }
    /// The digits of the coefficient.
    std::string Digits() const;
    /// With a point, and exactly the stored decimals.
    std::string ToString() const;

    Decimal operator-() const { return FromParts(Magnitude(), _scale, !_isNegative); }
    friend Decimal operator+(Decimal a, Decimal b);
    friend Decimal operator-(Decimal a, Decimal b) { return a + -b; }
    friend Decimal operator*(Decimal a, Decimal b);
    friend Decimal operator/(Decimal a, Decimal b);
    friend Decimal operator%(Decimal a, Decimal b);
    Decimal& operator+=(Decimal other) { return *this = *this + other; }
    Decimal& operator-=(Decimal other) { return *this = *this - other; }
    Decimal& operator*=(Decimal other) { return *this = *this * other; }
    Decimal& operator/=(Decimal other) { return *this = *this / other; }

    friend std::weak_ordering operator<=>(Decimal a, Decimal b);
    friend bool operator==(Decimal a, Decimal b) { return (a <=> b) == 0; }

private:
    std::uint64_t _low = 0;
    std::uint32_t _high = 0;
    std::uint8_t _scale = 0;
    bool _isNegative = false;
};

/// A constant that keeps the decimals it is written with: `30000.0_m`.
Decimal operator""_m(const char* literal);
