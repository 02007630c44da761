#pragma once

#include "framework/localization/CultureInfo.h"

#include <vector>

namespace KVB::Translation::Localization {

/// One language that the game can be played in.
struct Culture {
    std::string ToString() const;

    /// What the settings store, such as "English".
    std::string Identifier;
    /// The locales that it serves, such as "en-US"; `Info` is the first one's.
    std::vector<std::string> Names;
    CultureInfo Info;
    /// Its translations in the content: a text file, or a folder of them.
    std::string TextAssetName;
};

inline constexpr std::string_view CulturesFile = "Localization/Cultures";
inline constexpr std::string_view FallbackLanguageIdentifier = "English";
inline constexpr std::string_view FallbackLanguageCulture = "en-US";

/// Those that the content lists; never none. Whatever is wrong with the list is logged and left out.
std::vector<Culture> LoadCultures();

/// The one that best fits a person's languages, which are given in order of preference.
const Culture& ChooseCulture(const std::vector<Culture>& cultures, const std::vector<std::string>& preferred);

struct LocaleParts {
    std::string_view language;
    std::optional<std::string_view> country;
};

/// At the first "-", or failing that the first "_".
LocaleParts SplitLocale(std::string_view locale);

} // namespace KVB::Translation::Localization
