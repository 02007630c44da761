/*
 * Declares the menu's view, whose label is bound in Build and rewritten through SetFriendcode; the
 * click handlers forward to the popup's state.
 */
#pragma once

#include "framework/localization/LocalizedText.h"
#include "game/interface/popups/PopupBaseView.h"

/// The friend code over four large buttons.
class OrvaneMenuPopupView final : public PopupBaseView {
public:
    void Build() override;
    void SetFriendcode(const std::string& friendcode);

    void OnGiftsClicked();
    void OnMoreGamesClicked();
    void OnNewsletterClicked();
    void OnFAQClicked();

private:
    Handle<LocalizedText> _friendcodeLabel;
};
