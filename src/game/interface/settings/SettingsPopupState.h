#pragma once

#include "game/interface/popups/PopupBaseState.h"

/// The player's switches, and the ways to another language, a new game and the maker's pages.
class SettingsPopupState final : public PopupBaseState {
public:
    void OpenPopup(const PopupRequest& request) override;

    void ToggleMusic();
    void ToggleSoundEffects();
    void ToggleNotifications();
    /// Switching it on asks first; switching it off does not.
    void ToggleCloudSave();

    void OpenLanguages();
    void ManageConsent();
    void NewGame();
    void OpenTermsOfService();
    void OpenPrivacyPolicy();
    void OpenOtherGames();
    void RateGame();

private:
    static void OnActivateCloudStorage();
};
