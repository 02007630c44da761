// The localized strings that show numbers, times and durations.

#include "base/Errors.h"
#include "framework/localization/Cultures.h"
#include "framework/localization/Recipe.h"

namespace KVB::Translation::Localization {
namespace {

// The format and the culture come together only in Translate, so one stored value reads correctly
// again after the current culture changes.
struct RawNumberString {
    std::string Translate() const {
        // An empty format falls back to "N0", which is how the integer kinds are shown without a
        // decimal part.
        return number.ToString(format.empty() ? "N0" : std::string_view(format), CurrentCultureInfo().Numbers());
    }
    std::string ToString() const {
        return fmt::format("[{}={}{}{}]", kind, number.ToString(), format.empty() ? "" : ",Format=", format);
    }

    // A view, not a copy: it must point at text that outlives the record, which is why the callers
    // below pass string literals.
    std::string_view kind;
    Text::Formattable number;
    /// Empty for the integer kinds.
    std::string format;
};

struct RawPercentageString {
    // The text of the key "percentage" is the pattern and the number is its argument, so a
    // language decides where the sign goes. Trailing zeroes are dropped: with two decimals, 12.50
    // is formatted by "0.##". Decimals must be zero or more, and that is checked here, when the
    // text is made, not when the value is created.
    std::string Translate() const { return Format(Key("percentage"), Float(percentage, decimals, false)).Translate(); }
    std::string ToString() const { return Text::Format("[PercantageString={0},Decimals={1}]", percentage, decimals); }

    float percentage;
    int decimals;
};

struct RawShortDateTimeString {
    std::string Translate() const { return CurrentCultureInfo().ShortTime(date); }
    std::string ToString() const { return Text::Format("[ShortDate={0}]", date); }

    DateTime date;
};

// Shows a duration from its largest unit that is at least 1, followed by smaller neighbours until
// `parts` places are used. With hideZero the text ends at the first following unit that is not
// positive, and smaller ones after it are not looked at.
struct RawTimeSpanString {
    struct Unit {
        // The symbol's translation is itself a pattern that takes the amount, so the order of
        // number and symbol is up to the language.
        std::string Translate() const { return Text::Format(TranslateInternal(symbolKey), std::to_string(amount)); }

        std::string_view symbolKey;
        int amount;
    };

    std::string Translate() const {
        // Must run from largest to smallest, because both the search for the leading unit and the
        // loop after it rely on that order.
        const std::array<Unit, 4> units{{{"day_symbol", duration.Days()},
                                         {"hour_symbol", duration.Hours()},
                                         {"minute_symbol", duration.Minutes()},
                                         {"second_symbol", duration.Seconds()}}};
        // The search stops before the seconds, so when nothing larger reaches 1 it yields the
        // seconds and not the end. A duration of zero can therefore still be translated.
        const auto seconds = units.end() - 1;
        auto unit = std::find_if(units.begin(), seconds, [](const Unit& each) { return each.amount >= 1; });

        // Where several parts are shown, seconds never lead: they follow an empty part.
        std::string text = unit == seconds && parts >= 2 ? std::string() : unit++->Translate();
        // Counting starts at 1 because the first place is already used, even if it is empty. For 1
        // day, 0 hours and 5 minutes with two parts, the text is day and hour, or the day alone
        // with hideZero. For 45 seconds with two parts, it is the empty place, a space and the
        // seconds.
        for (int taken = 1; taken < parts && unit != units.end() && (unit->amount > 0 || !hideZero); ++taken)
            text += " " + unit++->Translate();
        return text;
    }
    std::string ToString() const {
        return Text::Format("[TimeSpan={0},HideZero={1},#Parts={2}]", duration, hideZero, parts);
    }

    ::TimeSpan duration;
    bool hideZero;
    int parts;
};

// Two decimals give "N2" when trailing zeroes are shown and "0.##" when they are not. A negative
// count is allowed only in the first case, where it leaves the number of decimals out of the
// format.
std::string NumberFormatOf(int decimals, bool showTrailingZeroes) {
    if (showTrailingZeroes)
        return decimals < 0 ? "N" : fmt::format("N{}", decimals);
    if (decimals < 0)
        throw ArgumentError("TALMO Localization: decimals");
    // The check above must come first: a negative count cast to size_t would wrap round to a huge
    // length.
    return "0." + std::string(static_cast<std::size_t>(decimals), '#');
}

} // namespace

LocalizedString ShortDateTime(DateTime date) {
    return FromRecipe(RawShortDateTimeString{date});
}

// With one part the loop for further units does not run, so hideZero has no effect here.
LocalizedString ShortTimeSpan(::TimeSpan duration) {
    return FromRecipe(RawTimeSpanString{duration, false, 1});
}

LocalizedString TimeSpan(::TimeSpan duration, bool hideSecondPartWhenZero) {
    return FromRecipe(RawTimeSpanString{duration, hideSecondPartWhenZero, 2});
}

LocalizedString FullTimeSpan(::TimeSpan duration, bool hidePartWhenZero) {
    return FromRecipe(RawTimeSpanString{duration, hidePartWhenZero, 4});
}

LocalizedString Integer(std::int32_t number) {
    return FromRecipe(RawNumberString{"IntegerString", number});
}

LocalizedString Integer(std::int64_t number) {
    return FromRecipe(RawNumberString{"LongString", number});
}

// The rounded value is still a Decimal, so this reaches the Decimal overload of Float and is
// formatted with "N0".
LocalizedString Integer(Decimal number) {
    // Rounded as money is, so that an amount reads the same on every screen that shows it.
    return Float(number.Round(), 0, true);
}

// The format is built right away, so a negative count without trailing zeroes throws here and not
// when the text is shown.
LocalizedString Float(float number, int decimals, bool showTrailingZeroes) {
    return FromRecipe(RawNumberString{"FloatString", number, NumberFormatOf(decimals, showTrailingZeroes)});
}

LocalizedString Float(double number, int decimals, bool showTrailingZeroes) {
    return FromRecipe(RawNumberString{"DoubleString", number, NumberFormatOf(decimals, showTrailingZeroes)});
}

LocalizedString Float(Decimal number, int decimals, bool showTrailingZeroes) {
    return FromRecipe(RawNumberString{"DecimalString", number, NumberFormatOf(decimals, showTrailingZeroes)});
}

// Takes a number that is already in percent: 50 means 50%. The overload below takes a fraction,
// where 0.5 means 50%.
LocalizedString Percentage(int percent) {
    return FromRecipe(RawPercentageString{static_cast<float>(percent), 0});
}

LocalizedString Percentage(float fraction, int decimals) {
    return FromRecipe(RawPercentageString{fraction * 100, decimals});
}

} // namespace KVB::Translation::Localization
