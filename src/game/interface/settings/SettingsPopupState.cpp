/*
 * Carries out the taps made in the settings popup. The switches flip a value in `KVBSettings` and
 * play a click, while the other buttons raise a popup request, open a link or hand over to a
 * service. Nothing is kept here: the settings singleton holds the values and the view reads them
 * back. Cloud saving is the one switch that may finish later than its tap, since turning it on
 * runs through one or two popups whose callbacks write the setting.
 */
#include "game/interface/settings/SettingsPopupState.h"

#include "framework/localization/Localization.h"
#include "game/analytics/consent/AdConsentManager.h"
#include "game/interface/popups/GenericPopupRequest.h"
#include "game/interface/popups/PopupManager.h"
#include "game/interface/settings/SettingsPopupRequests.h"
#include "game/interface/settings/SettingsPopupView.h"
#include "game/shell/KVBGameConstants.h"
#include "game/shell/KVBSettings.h"
#include "game/shell/Links.h"
#include "game/shell/assets/UISpriteAssetCollection.h"
#include "game/shell/audio/KVBAudioManager.h"
#include "game/shell/cloud/StorageController.h"
#include "game/shell/loading/Loader.h"
#include "game/shell/loading/WelcomeSceneRequest.h"
#include "game/shell/startup/KVBLoadingScreen.h"
#include "game/social/cross_promo/CrossPromoPopupRequests.h"
#include "packages/in_app_review/InAppReview.h"

using KVBEnums::CloudStorageState;
using Localization::Key;

namespace {

KVBSettings& Settings() {
    return KVBSettings::Instance();
}

void Click() {
    KVBAudioManager::Instance()->PlayClip(KVBEnums::Clip::ToggleClick);
}

void ActivateCloudStorage() {
    Settings().SetCloudStorageState(CloudStorageState::Activated);
}

void DeactivateCloudStorage() {
    Settings().SetCloudStorageState(CloudStorageState::Deactivated);
}

Engine::Sprite CloudIcon() {
    return UISpriteAssetCollection::Instance()->GetAsset(KVBEnums::UISpriteType::CloudSaveIcon);
}

// Handed to the popup of `NewGame` as a callback, so tapping the button alone starts nothing. The
// mark is set before the scene is requested, so that it is in place when loading begins.
void StartNewGame() {
    KVBLoadingScreen::MarkNewGame();
    KVB::Loader::LoadScene(std::make_shared<KVB::WelcomeSceneRequest>());
}

} // namespace

// The settings may have changed since the popup was last shown, so the view rereads them on each
// opening.
void SettingsPopupState::OpenPopup(const PopupRequest&) {
    ViewAs<SettingsPopupView>().UpdateContent();
}

void SettingsPopupState::ToggleMusic() {
    Settings().SetMusicEnabled(!Settings().MusicEnabled());
    Click();
}

void SettingsPopupState::ToggleSoundEffects() {
    Settings().SetSoundEffectsEnabled(!Settings().SoundEffectsEnabled());
    Click();
}

void SettingsPopupState::ToggleNotifications() {
    Settings().SetNotificationsEnabled(!Settings().NotificationsEnabled());
    Click();
}

// Any state other than `Activated` counts as off, and a tap then asks. Switching on does not
// change the setting in this call: confirming leads to `OnActivateCloudStorage`, and declining
// writes `Deactivated`.
void SettingsPopupState::ToggleCloudSave() {
    if (Settings().CloudStorageState() == CloudStorageState::Activated)
        DeactivateCloudStorage();
    else
        PopupManager::Instance()->RequestPopup(GenericPopupRequest(
            Key("cloud_storage_reminder_title"), Key("cloud_storage_reminder_body"), Key("timewarp_confirm"),
            Key("timewarp_cancel"), CloudIcon(), OnActivateCloudStorage, DeactivateCloudStorage, {}, false, false));
    Click();
}

void SettingsPopupState::OpenLanguages() {
    PopupManager::Instance()->RequestPopup(LanguagePopupRequest());
}

void SettingsPopupState::ManageConsent() {
    KVB::AdConsentManager::ManageConsent(*PopupManager::Instance());
}

void SettingsPopupState::NewGame() {
    PopupManager::Instance()->RequestPopup(GenericPopupRequest::GetOkCancelPopup(
        Key("option_start_new_game"), Key("option_start_new_game_confirm"), {}, StartNewGame, {}, true, false));
}

void SettingsPopupState::OpenTermsOfService() {
    Links::Open(Links::TermsOfService);
}

void SettingsPopupState::OpenPrivacyPolicy() {
    Links::Open(Links::PrivacyPolicy);
}

void SettingsPopupState::OpenOtherGames() {
    PopupManager::Instance()->RequestPopup(OtherGamesPopupRequest());
}

void SettingsPopupState::RateGame() {
    Orvane::InAppReview::InAppReview::RateThisApp(KVBGameConstants::AppIdentifier());
}

// The second step of switching on, run as the reminder's callback. With a cloud save already
// loaded the setting is written at once. Otherwise a popup about permissions comes first and
// carries `ActivateCloudStorage` as its callback.
void SettingsPopupState::OnActivateCloudStorage() {
    if (StorageController::HasLoadedCloudSave())
        ActivateCloudStorage();
    else
        PopupManager::Instance()->RequestPopup(GenericPopupRequest::GetOkPopup(
            Key("cloud_storage_permissions_title"), Key("cloud_storage_permissions_body"), CloudIcon(),
            ActivateCloudStorage, false, false));
}
