#pragma once

// The half of the translation service that knows the languages: which there are, which is current, and their texts.

#include "base/Event.h"
#include "framework/localization/Culture.h"
#include "framework/localization/Localization.h"

namespace KVB::Translation::Localization {

/// In the order in which they are offered; never empty.
const std::vector<Culture>& AvailableCultures();
/// The one that best fits the device.
const Culture& GetSystemDefaultCulture();

/// Null until one is made current; until then texts are English, and numbers follow the device's default culture.
const Culture* CurrentCulture();
/// Throws for one that is not among the available ones themselves.
void SetCurrentCulture(const Culture& culture);
Event<const Culture&>& CurrentCultureChangedEvent();

const CultureInfo& CurrentCultureInfo();
/// Whether the current culture is written in the Arabic script.
bool IsCurrentCultureArabic();

/// What a key that the culture lacks comes to is logged: its English text, or else the key itself.
std::string TranslateInternal(std::string_view key);
std::string TranslatePluralInternal(std::string_view key, std::int64_t count);

} // namespace KVB::Translation::Localization

namespace KVB::Translation::Native::SystemLocale {

/// The device's language, and then English.
const std::vector<std::string>& DefaultLanguages();

} // namespace KVB::Translation::Native::SystemLocale
