#pragma once

#include "base/Decimal.h"

/// Reads numbers the same way in every culture: white space around, a sign before or after, "," between the digits of
/// the whole part, and a fraction after "."; no exponent.
namespace ParsingUtils {

/// Throws `FormatError` for malformed text and `OverflowError` for a value that `Number` cannot hold, which for an
/// integer includes a fraction. `Number` is one of the six types below.
template <class Number>
Number Parse(std::string_view text);

template <class Number>
std::optional<Number> TryParse(std::string_view text);

inline constexpr auto ParseInt = Parse<std::int32_t>;
inline constexpr auto ParseUInt = Parse<std::uint32_t>;
inline constexpr auto ParseLong = Parse<std::int64_t>;
inline constexpr auto ParseFloat = Parse<float>;
inline constexpr auto ParseDouble = Parse<double>;
inline constexpr auto ParseDecimal = Parse<Decimal>;

inline constexpr auto TryParseInt = TryParse<std::int32_t>;
inline constexpr auto TryParseUInt = TryParse<std::uint32_t>;
inline constexpr auto TryParseLong = TryParse<std::int64_t>;
inline constexpr auto TryParseFloat = TryParse<float>;
inline constexpr auto TryParseDouble = TryParse<double>;
inline constexpr auto TryParseDecimal = TryParse<Decimal>;

} // namespace ParsingUtils
