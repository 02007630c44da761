#pragma once

#include "base/Decimal.h"

#include <span>
#include <variant>

namespace Text {

/// How a culture writes numbers. The defaults are those of files and servers.
struct NumberFormat {
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
    std::string negativeSign = "-";
};

template <class T>
concept HasToString = requires(const T& value) {
    { value.ToString() } -> std::convertible_to<std::string>;
};

/// A value that a format can show: a text, a number, or anything with a `ToString`.
class Formattable {
public:
    Formattable(std::string text) : _value(std::move(text)) {}
    Formattable(std::string_view text) : _value(std::string(text)) {}
    Formattable(const char* text) : _value(std::string(text)) {}
    Formattable(char character) : _value(std::string(1, character)) {}
    Formattable(bool value) : Formattable(value ? "True" : "False") {}
    template <std::integral Int>
    Formattable(Int value) : _value(Decimal(value)) {}
    Formattable(Decimal value) : _value(value) {}
    Formattable(float value) : _value(value) {}
    Formattable(double value) : _value(value) {}
    template <HasToString T>
    Formattable(const T& value) : _value(value.ToString()) {}

    /// Texts ignore `format`. For numbers it is one of:
    /// - empty: a decimal's own digits, and the fewest that tell a floating number from its neighbours;
    /// - "N", "F", "D" or "X" with an optional count: grouped, fixed, padded, hexadecimal;
    /// - a picture such as "0.00" or "#,##0.#".
    std::string ToString(std::string_view format = {}, const NumberFormat& culture = {}) const;

private:
    std::variant<std::string, Decimal, float, double> _value;
};

/// Fills in the "{index}", "{index:format}" and "{index,width}" of a pattern that is only known at run time, such as a
/// translation; "{{" and "}}" stand for braces. Throws `FormatError` for a malformed pattern or a missing argument.
std::string FormatList(std::string_view pattern, std::span<const Formattable> arguments,
                       const NumberFormat& culture = {});

template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    const std::array<Formattable, sizeof...(Args)> list{Formattable(arguments)...};
    return FormatList(pattern, list);
}

inline std::string ToString(const Formattable& value, std::string_view format = {}, const NumberFormat& culture = {}) {
    return value.ToString(format, culture);
}

} // namespace Text
