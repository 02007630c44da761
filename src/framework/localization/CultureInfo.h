#pragma once

#include "base/text/Format.h"
#include "base/time/DateTime.h"

namespace KVB::Translation {

/// How a locale writes. Its data is looked up when first needed, so listing many locales costs nothing. Digits are
/// always the Western ones.
class CultureInfo {
public:
    /// From a name such as "en-US" or "pt_BR". Throws for a language that is not known.
    explicit CultureInfo(std::string name);

    const std::string& Name() const { return _name; }
    const std::string& TwoLetterISOLanguageName() const { return _language; }
    bool IsRightToLeft() const;

    const Text::NumberFormat& Numbers() const;
    /// Hours and minutes.
    std::string ShortTime(DateTime time) const;
    std::string ToUpper(std::string_view text) const;
    std::string ToLower(std::string_view text) const;
    /// In the order of its alphabet.
    bool Precedes(std::string_view a, std::string_view b) const;

private:
    struct TimeFormat;

    std::string _name;
    std::string _language;
    mutable std::optional<bool> _isRightToLeft;
    mutable std::optional<Text::NumberFormat> _numbers;
    mutable std::shared_ptr<TimeFormat> _timeFormat;
};

} // namespace KVB::Translation
