#pragma once

#include "framework/localization/Culture.h"
#include "game/interface/popups/PopupBaseView.h"

class LanguagePopupState;

/// The button of one language.
class LanguageItem final : public Engine::Component {
public:
    explicit LanguageItem(Handle<Engine::Object> flag) : _flag(flag) {}

    /// `culture` is one of the available ones.
    void Initialize(LanguagePopupState& languagePopupState, const KVB::Translation::Localization::Culture& culture);
    void OnClick();

private:
    Handle<Engine::Object> _flag;
    Handle<LanguagePopupState> _languagePopupState;
    const KVB::Translation::Localization::Culture* _linkedCulture = nullptr;
};

/// A flag for each language.
class LanguagePopupView final : public PopupBaseView {
public:
    void Build() override;
    using PopupBaseView::Open;
    void Open() override;

    /// Only the first call counts.
    void OnLanguageSelected(const KVB::Translation::Localization::Culture& culture);

private:
    Handle<Engine::Object> _container;
    bool _initialized = false;
    bool _switchingLanguage = false;
};
