// The localized strings that are made of other texts.

#include "base/Errors.h"
#include "base/text/Text.h"
#include "base/text/Utf8.h"
#include "framework/localization/ArabicScript.h"
#include "framework/localization/Cultures.h"
#include "framework/localization/Recipe.h"

namespace KVB::Translation::Localization {
namespace {

// Marks a key without a count. It is the lowest 64-bit value so that zero and negative counts
// remain real counts and still go through the plural lookup.
constexpr std::int64_t NoCount = std::numeric_limits<std::int64_t>::min();

// Joins the descriptions and not the translations, so the result does not depend on the current
// language.
std::string DescribeAll(const std::vector<LocalizedString>& values) {
    return Text::Join(values | std::views::transform(&LocalizedString::ToString), ";");
}

// Keeps the key and not its text, so the lookup is repeated on each Translate and follows the
// language in use at that moment. The count alone decides between the plain and the plural lookup.
struct RawKeyString {
    std::string Translate() const {
        return count == NoCount ? TranslateInternal(key) : TranslatePluralInternal(key, count);
    }
    std::string ToString() const {
        return count == NoCount ? fmt::format("[KeyString={}]", key)
                                : fmt::format("[KeyString={},Count={}]", key, count);
    }

    std::string key;
    std::int64_t count;
};

struct RawLiteralString {
    std::string Translate() const { return text; }
    std::string ToString() const { return fmt::format("[Literal={}]", text); }

    std::string text;
};

// Pattern and arguments are both localized strings and are translated together, so a nested value
// changes language along with the text around it.
struct FormatString {
    std::string Translate() const {
        const std::string pattern = format.Translate();
        // Arguments reach the pattern as finished text. Number formatting has to be chosen in the
        // argument itself, as the pattern no longer sees a number.
        std::vector<Text::Formattable> texts;
        texts.reserve(arguments.size());
        for (const LocalizedString& argument : arguments)
            texts.emplace_back(argument.Translate());
        return Text::FormatList(pattern, texts);
    }
    std::string ToString() const {
        return fmt::format("[FormatString={},Args=[{}]]", format.ToString(), DescribeAll(arguments));
    }

    LocalizedString format;
    std::vector<LocalizedString> arguments;
};

struct LocalizedConcat {
    std::string Translate() const {
        // Nothing is put between the parts, so any spaces must come from the parts themselves.
        return Text::Join(arguments | std::views::transform(&LocalizedString::Translate), "");
    }
    std::string ToString() const { return fmt::format("[Concat={}]", DescribeAll(arguments)); }

    std::vector<LocalizedString> arguments;
};

struct ColorizedString {
    std::string Translate() const {
        // Clamping first keeps the result within 0 to 255, so that two hex digits are enough. The
        // fraction is cut off and not rounded: a channel of 0.5 gives 127.5, then 127, then 7F.
        const auto byte = [](float channel) { return Math::Truncate(Math::Clamp01(channel) * 255); };
        // Alpha is left out of the code and appears only in ToString. Red 1, green 0.5 and blue 0
        // give #FF7F00.
        const std::string code = fmt::format("#{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
        const std::string text = inner.Translate();
        // Arabic text gets its colour from ArabicScript, which needs both the text and the code.
        // The other cultures get a plain tag around the text.
        return IsCurrentCultureArabic() ? ArabicScript::ColorBackwards(text, code)
                                        : fmt::format("<color={}>{}</color>", code, text);
    }
    std::string ToString() const {
        return fmt::format("[ColorizedString={},Color=RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})]", inner.ToString(), color.r,
                           color.g, color.b, color.a);
    }

    LocalizedString inner;
    Color color;
};

struct RecasedString {
    // The case is changed after translation and by the rules of the current culture, since both
    // the words and their case rules depend on the language.
    std::string Translate() const { return recase(CurrentCultureInfo(), inner.Translate()); }
    std::string ToString() const { return fmt::format("[{}={}]", kind, inner.ToString()); }

    std::string_view kind;
    LocalizedString inner;
    // A plain function pointer, so the lambdas assigned to it below must not capture anything.
    std::string (*recase)(const CultureInfo&, std::string_view);
};

} // namespace

LocalizedString Key(std::string key) {
    return PluralKey(std::move(key), NoCount);
}

// Passing NoCount as the count makes this the same as Key, which is built on it.
LocalizedString PluralKey(std::string key, std::int64_t count) {
    return FromRecipe(RawKeyString{std::move(key), count});
}

LocalizedString Literal(std::string text) {
    return FromRecipe(RawLiteralString{std::move(text)});
}

// A missing pattern is refused here, where the caller can still be found, and not later when the
// text is shown. The arguments are not checked.
LocalizedString Format(LocalizedString format, std::vector<LocalizedString> arguments) {
    if (!format)
        throw ArgumentError("TALMO Localization: format");
    return FromRecipe(FormatString{std::move(format), std::move(arguments)});
}

// The pattern is wrapped as a literal, so it is used as written and not looked up as a key.
LocalizedString Format(std::string format, std::vector<LocalizedString> arguments) {
    return Format(Literal(std::move(format)), std::move(arguments));
}

LocalizedString Concat(std::vector<LocalizedString> arguments) {
    return FromRecipe(LocalizedConcat{std::move(arguments)});
}

LocalizedString Colored(LocalizedString value, Color color) {
    return FromRecipe(ColorizedString{std::move(value), color});
}

LocalizedString ToUpper(LocalizedString value) {
    const auto recase = [](const CultureInfo& culture, std::string_view text) { return culture.ToUpper(text); };
    return FromRecipe(RecasedString{"CapitalizedString", std::move(value), recase});
}

LocalizedString ToLower(LocalizedString value) {
    const auto recase = [](const CultureInfo& culture, std::string_view text) { return culture.ToLower(text); };
    return FromRecipe(RecasedString{"LowercasedString", std::move(value), recase});
}

LocalizedString FirstCharToUpper(LocalizedString value) {
    const auto recase = [](const CultureInfo& culture, std::string_view text) {
        // Cuts by character and not by byte, so a letter that takes several bytes, such as "é", is
        // recased whole. The rest starts at the byte length of the original letter, because the
        // recased one may be longer or shorter, and it keeps its case.
        const std::string_view first = Utf8::Prefix(text, 1);
        return culture.ToUpper(first).append(text.substr(first.size()));
    };
    return FromRecipe(RecasedString{"FirstCharCapitalizedString", std::move(value), recase});
}

} // namespace KVB::Translation::Localization
