#pragma once

#include "framework/localization/Localization.h"

/// The pieces of which buildings make their info texts.
namespace InfoLines {

/// The key's text, filled in with the numbers.
template <class... Numbers>
LocalizedString Counting(std::string key, Numbers... numbers) {
    return Localization::Format(Localization::Key(std::move(key)), Localization::Integer(numbers)...);
}

/// As "Size: 2x3".
inline LocalizedString Labelled(std::string key, LocalizedString value) {
    return Localization::Concat(Localization::Key(std::move(key)), Localization::LiteralSemiColonSpaceString,
                                std::move(value));
}

/// One under another.
inline LocalizedString Lines(const std::vector<LocalizedString>& lines) {
    std::vector<LocalizedString> parts;
    for (const LocalizedString& line : lines) {
        if (!parts.empty())
            parts.push_back(Localization::LiteralNewLineString);
        parts.push_back(line);
    }
    return Localization::Concat(std::move(parts));
}

} // namespace InfoLines
