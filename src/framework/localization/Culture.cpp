/*
 * Picks the culture for a list of preferred languages by comparing locales as language and
 * country. The first full match wins, then the first culture that shared a language, then the
 * first in the list.
 */
#include "framework/localization/Culture.h"

#include "base/Log.h"
#include "base/text/Text.h"

namespace KVB::Translation::Localization {

std::string Culture::ToString() const {
    return fmt::format(R"([Culture: Name="{}", TextAssetName="{}", Identifier="{}"])", Info.Name(), TextAssetName,
                       Identifier);
}

// The result refers into `cultures`, which must not be empty and must outlive it.
const Culture& ChooseCulture(const std::vector<Culture>& cultures, const std::vector<std::string>& preferred) {
    const Culture* partialMatch = nullptr;
    for (const std::string& entry : preferred) {
        const LocaleParts wanted = SplitLocale(entry);
        for (const Culture& culture : cultures) {
            for (const std::string& name : culture.Names) {
                const LocaleParts offered = SplitLocale(name);
                if (offered.language != wanted.language)
                    continue;
                // "pt" accepts "pt-BR", but "en-GB" is only a partial match for "en-US" or a bare
                // "en".
                if (!wanted.country || wanted.country == offered.country) {
                    Log::Info("TALMO Localization: Found perfect lang-locale match: {}", entry);
                    return culture;
                }
                // The search goes on, as a later preference may match fully: "en-GB", "fr" against
                // "en-US", "fr-FR" gives French.
                if (!partialMatch)
                    partialMatch = &culture;
            }
        }
    }

    if (partialMatch) {
        Log::Info("TALMO Localization: Found partial lang-locale match: {} (user's preferred languages: {})",
                  partialMatch->Identifier, Text::Join(preferred, ", "));
        return *partialMatch;
    }
    Log::Info("TALMO Localization: No lang-locale match; falling back to {}. (user's preferred languages: {})",
              cultures.front().Identifier, Text::Join(preferred, ", "));
    return cultures.front();
}

// Both parts are views into the argument's text.
LocaleParts SplitLocale(std::string_view locale) {
    for (const char separator : {'-', '_'})
        if (const std::size_t at = locale.find(separator); at != std::string_view::npos)
            return {locale.substr(0, at), locale.substr(at + 1)};
    return {locale, std::nullopt};
}

} // namespace KVB::Translation::Localization
