/*
 * Reads "key=value" lines into a map and answers lookups from it. Load picks the source and passes
 * each text to Read, which splits the lines, resolves escapes and stores the results. Problems in
 * a line are logged with the source's name and line number and do not stop the reading. An Error
 * during loading is logged too, and the entries stored before it are kept.
 */
#include "framework/localization/Translations.h"

#include "base/Log.h"
#include "base/text/Text.h"
#include "base/text/Utf8.h"
#include "engine/resources/Resources.h"
#include "platform/Files.h"
#include "platform/Services.h"

namespace KVB::Translation {
namespace {

// Where reading currently stands, for log messages. The name is only a view, so a Place must not
// outlive the Read call that made it.
struct Place {
    void Report(std::string_view problem) const {
        Log::Warning("TALMO Localization: {} ({} at line {})", problem, name, line);
    }

    std::string_view name;
    int line = 0;
};

std::string Unescape(std::string_view text, const Place& place) {
    // The two strings are matched by position: the letter at an index here stands for the
    // character at the same index in Meanings. Extend them together.
    constexpr std::string_view Letters = "nt\\";
    constexpr std::string_view Meanings = "\n\t\\";
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept as it is, without a
        // report.
        if (text[i] != '\\' || i + 1 == text.size()) {
            result += text[i];
        } else if (const std::size_t escape = Letters.find(text[i + 1]); escape != std::string_view::npos) {
            result += Meanings[escape];
            // Skips the letter just used. Without this, an escaped backslash followed by "n" would
            // wrongly become a line break.
            ++i;
        } else {
            place.Report(fmt::format("Found unknown escape sequence {}", Utf8::Prefix(text.substr(i), 2)));
            // Only the backslash is copied; the next round adds the character after it, so "\q"
            // stays "\q".
            result += text[i];
        }
    }
    return result;
}

} // namespace

Translations Translations::Load(const std::string& name) {
    Translations translations;
    if (name.empty())
        return translations;
    try {
        Platform::Files& files = Platform::Get<Platform::Files>();
        const Platform::Path folder = files.ContentFolder() / name;
        // A folder with files in it wins, and the single text resource is tried only when the
        // listing is empty.
        if (const std::vector<std::string> parts = files.List(folder); !parts.empty()) {
            for (const std::string& part : parts)
                translations.Read(files.Read(folder / part), std::string(name).append("/").append(part));
        } else if (const std::optional<std::string> text = Engine::Resources::LoadText(name)) {
            translations.Read(*text, name);
        } else {
            Log::Warning("TALMO Localization: Could not find translations at \"{}\"", name);
        }
    } catch (const Error& error) {
        Log::Error("TALMO Localization: {}", Describe(error));
    }
    return translations;
}

void Translations::Read(std::string_view text, std::string_view name) {
    constexpr std::string_view ByteOrderMark = "\uFEFF";
    // Left in place, the mark would become part of the first key, and that key could not be found.
    if (text.starts_with(ByteOrderMark))
        text.remove_prefix(ByteOrderMark.size());

    Place place{name};
    for (const std::string_view line : Text::Lines(text)) {
        // Counted before empty lines are skipped, so that reported numbers match the file.
        ++place.line;
        if (line.empty())
            continue;
        // Only the first equals sign separates, so a value may contain more: "a=b=c" gives key "a"
        // and value "b=c".
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            place.Report("No equals character found in translation");
            continue;
        }
        const std::string_view key = Text::Trim(line.substr(0, equals));
        if (_texts.Contains(key))
            place.Report(fmt::format("Duplicate translation found for '{}'", key));
        // Trimmed before the escapes are resolved, so a line break written as an escape at either
        // end of the value survives.
        _texts.Set(key, Unescape(Text::Trim(line.substr(equals + 1)), place));
    }
}

// Goes from the exact count to the general form: for "apple" and 2 it tries "apple$2", then
// "apple$n", then "apple".
const std::string* Translations::FindPlural(std::string_view key, std::int64_t count) const {
    if (const std::string* text = Find(fmt::format("{}${}", key, count)))
        return text;
    const std::string* text = Find(fmt::format("{}$n", key));
    return text ? text : Find(key);
}

} // namespace KVB::Translation
