#include "framework/localization/LocalizedText.h"

#include "base/Errors.h"
#include "base/Log.h"
#include "base/text/Text.h"
#include "engine/scene/Object.h"
#include "framework/localization/ArabicScript.h"
#include "framework/localization/Cultures.h"

namespace ArabicScript = KVB::Translation::ArabicScript;

namespace {

/// A translator's slip must not break off whatever is filling the screen.
std::string TranslateFor(const Engine::Object& label, const LocalizedString& value) {
    try {
        return value.Translate();
    } catch (const FormatError& error) {
        Log::Error("'{}' cannot show {}: {}", label.Path(), value.ToString(), error.what());
        return {};
    }
}

} // namespace

void LocalizedText::OnStart() {
    if (!_value && !_staticKey.empty())
        SetLocalizedString(Localization::Key(_staticKey));
}

void LocalizedText::SetLocalizedString(LocalizedString value) {
    _value = std::move(value);
    Apply();
}

void LocalizedText::Apply() {
    Engine::UI::Label& label = TextField();
    if (!_value)
        return label.SetText({});

    std::string text = TranslateFor(Owner(), _value);
    // A label that shows its tags as they stand shows outside text, whose tags are only letters.
    const bool readsTags = label.Style().readsTags;
    if (_toUpper) {
        text = Localization::CurrentCultureInfo().ToUpper(text);
        // A label reads its tags in lower case only.
        if (readsTags)
            text = Text::Replace(Text::Replace(text, "<COLOR=", "<color="), "</COLOR>", "</color>");
    }
    const bool isArabic = Localization::IsCurrentCultureArabic();
    if (isArabic && readsTags)
        text = ArabicScript::Fix(text);

    Engine::UI::LabelStyle style = label.Style();
    // An Arabic sentence runs from the right even when it begins with a Latin name; a bare "3 / 5" does not.
    if (style.direction != Engine::TextDirection::LeftToRight)
        style.direction = isArabic && ArabicScript::HasLetters(text) ? Engine::TextDirection::RightToLeft
                                                                     : Engine::TextDirection::Automatic;
    if (_adjustAlignment)
        style.alignment = Localization::CurrentCultureInfo().IsRightToLeft()
                              ? HorizontallySwapTextAnchor(*_originalAlignment)
                              : *_originalAlignment;
    label.SetStyle(style);
    label.SetText(text);
}

Engine::UI::Label& LocalizedText::TextField() {
    if (!_text)
        _text = Owner().Require<Engine::UI::Label>();
    if (!_originalAlignment)
        _originalAlignment = _text->Alignment();
    return *_text;
}
