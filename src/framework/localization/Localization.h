#pragma once

#include "base/Color.h"
#include "base/Decimal.h"
#include "base/time/DateTime.h"
#include "framework/localization/LocalizedString.h"

#include <vector>

/// The translation service. This header makes the values that screens show; Cultures.h chooses their language.
///
///     Format(Key("needs_workers"), Integer(missing), PluralKey("worker", missing))
namespace KVB::Translation::Localization {

LocalizedString Key(std::string key);
/// The text of "key$<count>", or else "key$n", or else "key". It does not fill the count in.
LocalizedString PluralKey(std::string key, std::int64_t count);
/// The same in every language.
LocalizedString Literal(std::string text);

/// Puts the arguments in place of "{0}", "{1}" and so on. Translating throws `FormatError` if one is missing.
LocalizedString Format(LocalizedString format, std::vector<LocalizedString> arguments);
LocalizedString Format(std::string format, std::vector<LocalizedString> arguments);
template <class Pattern, std::same_as<LocalizedString>... Arguments>
LocalizedString Format(Pattern format, Arguments... arguments) {
    return Format(std::move(format), std::vector<LocalizedString>{std::move(arguments)...});
}

LocalizedString Concat(std::vector<LocalizedString> arguments);
LocalizedString Concat(std::same_as<LocalizedString> auto... arguments) {
    return Concat(std::vector<LocalizedString>{std::move(arguments)...});
}

LocalizedString Colored(LocalizedString value, Color color);
LocalizedString ToUpper(LocalizedString value);
LocalizedString ToLower(LocalizedString value);
LocalizedString FirstCharToUpper(LocalizedString value);

/// The time of day alone.
LocalizedString ShortDateTime(DateTime date);
/// The largest unit: "2d".
LocalizedString ShortTimeSpan(::TimeSpan duration);
/// Two units: "2d 5h".
LocalizedString TimeSpan(::TimeSpan duration, bool hideSecondPartWhenZero = false);
/// Down to seconds: "2d 5h 30m 7s".
LocalizedString FullTimeSpan(::TimeSpan duration, bool hidePartWhenZero = false);

/// With group separators.
LocalizedString Integer(std::int32_t number);
LocalizedString Integer(std::int64_t number);
/// The one way to show an amount: to the nearest whole number, halves to the even one, as `Decimal::Round` does.
LocalizedString Integer(Decimal number);
/// With trailing zeroes it is grouped and has exactly that many decimals; without, it is ungrouped and has at most so
/// many.
LocalizedString Float(float number, int decimals, bool showTrailingZeroes);
LocalizedString Float(double number, int decimals, bool showTrailingZeroes);
LocalizedString Float(Decimal number, int decimals, bool showTrailingZeroes);
LocalizedString Percentage(int percent);
LocalizedString Percentage(float fraction, int decimals);

inline const LocalizedString EmptyLocalizedString = Literal("");
inline const LocalizedString LiteralWhiteSpace = Literal(" ");
inline const LocalizedString LiteralNewLineString = Literal("\n");
inline const LocalizedString LiteralDoubleNewLineString = Literal("\n\n");
inline const LocalizedString LiteralSemiColonSpaceString = Literal(": ");

/// None, or `EmptyLocalizedString` itself; not just any value that translates to nothing.
inline bool IsNullOrEmpty(const LocalizedString& value) {
    return !value || value == EmptyLocalizedString;
}

} // namespace KVB::Translation::Localization

namespace Localization = KVB::Translation::Localization;
