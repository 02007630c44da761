#pragma once

#include "game/interface/popups/PopupBaseView.h"
#include "game/interface/settings/ToggleButton.h"

class SettingsPopupState;

/// A grid of switches and buttons, with the game's version and the player's friend code below.
class SettingsPopupView final : public PopupBaseView {
public:
    void Build() override;
    void UpdateContent();

private:
    /// A button's handler: calls the state, unless the popup is closing, and shows what has come of it.
    Action Calling(void (SettingsPopupState::*operation)());

    Handle<ToggleButton> _musicButton;
    Handle<ToggleButton> _soundEffectsButton;
    Handle<ToggleButton> _notificationsButton;
    Handle<ToggleButton> _cloudSaveButton;
    Handle<Engine::Object> _manageConsentButton;
    Handle<Engine::Object> _languageButton;
    Handle<Engine::UI::Image> _languageFlag;
    Handle<LocalizedText> _versionText;
    Handle<LocalizedText> _friendCodeText;
};
