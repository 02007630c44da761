#pragma once

#include "framework/localization/Culture.h"
#include "game/interface/popups/PopupBaseState.h"

/// The choice of language. A change loads the city's scene anew, which is how every label gets its new text.
class LanguagePopupState final : public PopupBaseState {
public:
    /// Asks first. `culture` is one of the available ones.
    void SelectLanguage(const KVB::Translation::Localization::Culture& culture);
};
