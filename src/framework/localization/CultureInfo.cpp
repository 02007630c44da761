/*
 * Answers questions of direction, number symbols, time, casing and sorting for one locale through
 * ICU. Construction checks only the language. Direction, symbols and the time format are looked up
 * on first request and kept in mutable members without a lock, so even const calls may write to
 * the object.
 */
#include "framework/localization/CultureInfo.h"

#include "base/Errors.h"
#include "base/text/Text.h"

#include <unicode/coll.h>
#include <unicode/datefmt.h>
#include <unicode/dcfmtsym.h>
#include <unicode/timezone.h>

namespace KVB::Translation {
namespace {

bool IsKnownLanguage(std::string_view language) {
    // ICU ends this list with a null pointer. The comparison is exact, which is why the
    // constructor lower-cases the language first.
    for (const char* const* known = uloc_getISOLanguages(); *known; ++known)
        if (language == *known)
            return true;
    return false;
}

icu::Locale LocaleOf(const std::string& name) {
    // "ar-EG" becomes "ar_EG@calendar=gregorian;numbers=latn", which holds ICU to the Gregorian
    // calendar and Western digits whatever the region's custom.
    return {(Text::Replace(name, "-", "_") + "@calendar=gregorian;numbers=latn").c_str()};
}

icu::UnicodeString FromUtf8(std::string_view text) {
    return icu::UnicodeString::fromUTF8(text);
}

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string utf8;
    return text.toUTF8String(utf8);
}

/// Few fonts have the narrow no-break space, so the ordinary one stands in for it.
std::string ToDisplay(const icu::UnicodeString& text) {
    return Text::Replace(ToUtf8(text), "\u202F", "\u00A0");
}

} // namespace

// Defined here to keep ICU types out of the header. The shared pointer to it lets a `CultureInfo`
// be copied.
struct CultureInfo::TimeFormat {
    std::unique_ptr<icu::DateFormat> format;
};

// `_name` is declared before `_language`, so it is already set when the language is cut from it.
// Without a separator the whole name is the language.
CultureInfo::CultureInfo(std::string name)
    : _name(std::move(name)), _language(Text::ToLowerAscii(_name.substr(0, _name.find_first_of("-_")))) {
    if (!IsKnownLanguage(_language))
        throw ArgumentError("There is no culture data for '" + _name + "'.");
}

bool CultureInfo::IsRightToLeft() const {
    if (!_isRightToLeft)
        _isRightToLeft = uloc_isRightToLeft(_name.c_str());
    return *_isRightToLeft;
}

const Text::NumberFormat& CultureInfo::Numbers() const {
    if (!_numbers) {
        using Symbols = icu::DecimalFormatSymbols;
        UErrorCode status = U_ZERO_ERROR;
        const Symbols symbols(LocaleOf(_name), status);
        _numbers = U_FAILURE(status)
                       ? Text::NumberFormat()
                       : Text::NumberFormat{ToDisplay(symbols.getSymbol(Symbols::kDecimalSeparatorSymbol)),
                                            ToDisplay(symbols.getSymbol(Symbols::kGroupingSeparatorSymbol)),
                                            ToDisplay(symbols.getSymbol(Symbols::kMinusSignSymbol))};
    }
    return *_numbers;
}

std::string CultureInfo::ShortTime(DateTime time) const {
    if (!_timeFormat) {
        // The holder stays even if ICU gives no format, so a failed lookup is not repeated and
        // later calls go straight to the plain form.
        _timeFormat = std::make_shared<TimeFormat>();
        _timeFormat->format.reset(icu::DateFormat::createTimeInstance(icu::DateFormat::kShort, LocaleOf(_name)));
    }
    if (!_timeFormat->format)
        return Text::Format("{0:D2}:{1:D2}", time.Hour(), time.Minute());

    // The time is shown as it stands, whatever its kind.
    _timeFormat->format->setTimeZone(*icu::TimeZone::getGMT());
    icu::UnicodeString text;
    // ICU reads the number as milliseconds since 1970 began, in GMT: 13:05 is 47,100,000 and shows
    // as that same time.
    return ToDisplay(_timeFormat->format->format(time.TimeOfDay().TotalMilliseconds(), text));
}

std::string CultureInfo::ToUpper(std::string_view text) const {
    // The language matters: in Turkish, "i" becomes a dotted capital.
    return ToUtf8(FromUtf8(text).toUpper(_language.c_str()));
}

std::string CultureInfo::ToLower(std::string_view text) const {
    return ToUtf8(FromUtf8(text).toLower(_language.c_str()));
}

bool CultureInfo::Precedes(std::string_view a, std::string_view b) const {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(LocaleOf(_name), status));
    // Equal texts give false, as a sort's comparison must. Without a collator the bytes decide.
    return collator ? collator->compareUTF8(a, b, status) == UCOL_LESS : a < b;
}

} // namespace KVB::Translation
