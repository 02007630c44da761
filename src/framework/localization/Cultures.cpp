/*
 * Holds the translation service's single state: the cultures, the current one and the loaded
 * texts. `SetCurrentCulture` loads a culture's texts and then tells the listeners. A lookup tries
 * the current texts, then the English ones, and finally returns the key itself. Cultures are told
 * apart by address, so callers must pass references into the list, not copies.
 */
#include "framework/localization/Cultures.h"

#include "framework/localization/Translations.h"
#include "platform/Device.h"
#include "platform/Services.h"

namespace KVB::Translation::Localization {
namespace {

struct State {
    // The member initialisers below run before this body, so the list is already loaded and
    // `english` can point into it. If no culture has the fallback identifier, `english` stays null
    // and `fallback` has nothing loaded.
    State() {
        const auto found = std::ranges::find(cultures, FallbackLanguageIdentifier, &Culture::Identifier);
        if (found != cultures.end()) {
            english = &*found;
            fallback = Translations::Load(english->TextAssetName);
        }
    }

    /// English is read only once.
    const Translations& Current() const { return current && current == english ? fallback : translations; }

    // Must stay unchanged: `current`, `english` and references held by callers point into it.
    const std::vector<Culture> cultures = LoadCultures();
    const Culture* current = nullptr;
    const Culture* english = nullptr;
    // Nothing is loaded here while English is current or before a culture is chosen.
    Translations translations;
    Translations fallback;
    Event<const Culture&> changed;
};

State& TheState() {
    // The first call reads the culture list and the English texts, so resources must be available
    // by then.
    static Immortal<State> state;
    return *state;
}

/// `kind` is what the log calls the translation that `find` looks for.
std::string Translate(std::string_view key, std::string_view kind, auto find) {
    // `find` returns null for a text that is lacking, which leads on to the next source.
    if (const std::string* text = find(TheState().Current()))
        return *text;
    if (const std::string* text = find(TheState().fallback)) {
        Log::Warning("TALMO Localization: No {} found for '{}'; falling back to {}", kind, key,
                     FallbackLanguageIdentifier);
        return *text;
    }
    Log::Error("TALMO Localization: Not even {} has a {} for {}", FallbackLanguageIdentifier, kind, key);
    return std::string(key);
}

} // namespace

const std::vector<Culture>& AvailableCultures() {
    return TheState().cultures;
}

const Culture& GetSystemDefaultCulture() {
    return ChooseCulture(AvailableCultures(), Native::SystemLocale::DefaultLanguages());
}

const Culture* CurrentCulture() {
    return TheState().current;
}

void SetCurrentCulture(const Culture& culture) {
    State& state = TheState();
    if (&culture == state.current)
        return;
    // Compares addresses, so an equal copy is refused too; a pointer to it could outlive the copy.
    if (std::ranges::none_of(state.cultures, [&](const Culture& available) { return &available == &culture; }))
        throw ArgumentError("TALMO Localization: The specified Culture is not in the list of available cultures");
    // Loading comes first, so if it throws, the old culture and its texts stay together. The event
    // comes last, so listeners that translate again get the new language.
    state.translations = &culture == state.english ? Translations() : Translations::Load(culture.TextAssetName);
    state.current = &culture;
    state.changed(culture);
}

Event<const Culture&>& CurrentCultureChangedEvent() {
    return TheState().changed;
}

const CultureInfo& CurrentCultureInfo() {
    if (const Culture* current = CurrentCulture())
        return current->Info;
    // Chosen once and kept, which also spares the log a line from `ChooseCulture` on each call.
    static const Culture& systemDefault = GetSystemDefaultCulture();
    return systemDefault.Info;
}

bool IsCurrentCultureArabic() {
    // Until a culture is chosen the texts are English, even on a device whose default is Arabic.
    if (!CurrentCulture())
        return false;
    const std::string& language = CurrentCulture()->Info.TwoLetterISOLanguageName();
    return language == "ar" || language == "fa";
}

std::string TranslateInternal(std::string_view key) {
    return Translate(key, "translation", [&](const Translations& texts) { return texts.Find(key); });
}

std::string TranslatePluralInternal(std::string_view key, std::int64_t count) {
    return Translate(key, "plural translation",
                     [&](const Translations& texts) { return texts.FindPlural(key, count); });
}

} // namespace KVB::Translation::Localization

namespace KVB::Translation::Native::SystemLocale {

const std::vector<std::string>& DefaultLanguages() {
    // The device is asked once, so a later change of its language goes unnoticed while the process
    // runs. "sv" gives "sv", "en": without a Swedish culture, the second entry still finds an
    // English one.
    static const auto languages = []() -> std::vector<std::string> {
        const std::string language = Platform::Get<Platform::Device>().Language();
        if (language.empty() || language == "en")
            return {"en"};
        return {language, "en"};
    }();
    return languages;
}

} // namespace KVB::Translation::Native::SystemLocale
