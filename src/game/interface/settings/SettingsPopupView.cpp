/*
 * Lays out the settings popup and keeps its buttons in step with the stored settings. `Build`
 * creates the grid and fills the handles that `UpdateContent` writes through, so it has to come
 * first. A tap goes through `Calling` to a method of `SettingsPopupState`, after which
 * `UpdateContent` rereads the values from `KVBSettings` and the services. No copy of a setting is
 * held here, and the same refresh also hangs on the event for the cloud storage state.
 */
#include "game/interface/settings/SettingsPopupView.h"

#include "base/text/OutsideText.h"
#include "framework/localization/Cultures.h"
#include "framework/localization/Localization.h"
#include "framework/storage/Storage.h"
#include "game/analytics/consent/AdConsentManager.h"
#include "game/interface/kit/Kit.h"
#include "game/interface/settings/SettingsPopupState.h"
#include "game/shell/KVBGameConstants.h"
#include "game/shell/KVBSettings.h"
#include "game/shell/Links.h"
#include "game/shell/assets/FlagSpriteAssetCollection.h"
#include "game/shell/cloud/StorageController.h"

using namespace Kit;
using Localization::Format;
using Localization::Key;
using Localization::Literal;
using TALMO::Storage::Storage;

namespace {

/// The state plays a switch's sound.
Node Toggle(std::string name, Art icon, Action onClick) {
    const ToggleButton::Look on = LookOf("button", Tone::Green);
    const ToggleButton::Look off = LookOf("button", Tone::Cream);
    return Sounding(std::nullopt, TextButton(Tone::Green, std::move(icon), {}, std::move(onClick)))
        .Named(std::move(name))
        .With([on, off](Engine::Object& object) {
            // The `ToggleButton` goes on the outer object, but the image it restyles sits on the
            // first child, so that child has to exist by the time this runs.
            const Engine::Object& face = object.Child(0);
            object.Add<ToggleButton>(face.Require<Engine::UI::Image>(), *face.GetInChildren<LocalizedText>(), on, off);
        });
}

// Gives a list of one button, or an empty one when the link has no address, so the grid gets no
// button that leads nowhere.
Nodes LinkButton(std::string_view link, Art icon, Wording wording, Action onClick) {
    return Links::HasAddress(link) ? Nodes{TextButton(Tone::Blue, icon, wording, onClick)} : Nodes{};
}

} // namespace

void SettingsPopupView::Build() {
    using Popup = SettingsPopupState;
    // The language button is made without an icon. Its `Icon` part is kept in `_languageFlag`, for
    // `UpdateContent` to fill with the flag.
    Dialog(*this, {.width = 760}, Title("settings"),
           Grid(2, {336, 64}, Toggle("Music", "icons/music", Calling(&Popup::ToggleMusic)).As(&_musicButton),
                Toggle("Effects", "icons/sound", Calling(&Popup::ToggleSoundEffects)).As(&_soundEffectsButton),
                Toggle("Notifications", "icons/notifications", Calling(&Popup::ToggleNotifications))
                    .As(&_notificationsButton),
                Toggle("CloudSave", "icons/cloud_save", Calling(&Popup::ToggleCloudSave)).As(&_cloudSaveButton),
                TextButton(Tone::Blue, {}, "current_language_name", Calling(&Popup::OpenLanguages))
                    .Named("Language")
                    .As(&_languageButton)
                    .As(&_languageFlag, "Icon"),
                TextButton(Tone::Blue, "icons/privacy", "manage_consent", Calling(&Popup::ManageConsent))
                    .As(&_manageConsentButton),
                TextButton(Tone::Blue, "icons/games", "other_games", Calling(&Popup::OpenOtherGames)),
                // Nowhere to rate the game is no reason to send the player to a phone's store.
                LinkButton(Links::StoreAppPage, "icons/five_stars", "rate_game", Calling(&Popup::RateGame)),
                LinkButton(Links::TermsOfService, "icons/document", "link_terms_of_service",
                           Calling(&Popup::OpenTermsOfService)),
                LinkButton(Links::PrivacyPolicy, "icons/privacy", "link_privacy_policy",
                           Calling(&Popup::OpenPrivacyPolicy)),
                TextButton(Tone::Red, "icons/restart", "option_start_new_game", Calling(&Popup::NewGame))),
           Column(Line().Verbatim().As(&_friendCodeText), Caption().As(&_versionText)).Spacing(2))
        .Furnish(Owner());

    // Switching it on takes a confirmation or two, long after the tap.
    KVBSettings::Instance().CloudStorageStateChangedEvent += Bind(this, &SettingsPopupView::UpdateContent);
}

void SettingsPopupView::UpdateContent() {
    const KVBSettings& settings = KVBSettings::Instance();
    // Builds a key from a stem and the state: `option_music` gives `option_music_on` or
    // `option_music_off`, so both keys are needed for each stem.
    const auto onOff = [](std::string key, bool isOn) { return Key(key + (isOn ? "_on" : "_off")); };
    _musicButton->SetState(settings.MusicEnabled(), onOff("option_music", settings.MusicEnabled()));
    _soundEffectsButton->SetState(settings.SoundEffectsEnabled(), onOff("option_sfx", settings.SoundEffectsEnabled()));
    // Here the word for on or off is a text of its own, `settings_on` or `settings_off`, which is
    // put into `notifications_on_off`.
    _notificationsButton->SetState(
        settings.NotificationsEnabled(),
        Format(Key("notifications_on_off"), onOff("settings", settings.NotificationsEnabled())));

    // The same test as in `ToggleCloudSave`: a player who has not decided yet sees the switch as
    // off.
    const bool isCloudOn = settings.CloudStorageState() == KVBEnums::CloudStorageState::Activated;
    _cloudSaveButton->SetState(isCloudOn, onOff("option_cloud_save", isCloudOn));
    _cloudSaveButton->Owner().SetActive(StorageController::CloudStorage().CloudStorageAvailable());

    _manageConsentButton->SetActive(KVB::AdConsentManager::CanManageConsent());
    // With a single culture there is nothing to choose, so the button shows from two upward.
    _languageButton->SetActive(Localization::AvailableCultures().size() > 1);
    // The flag goes by the first of the culture's names, so the culture needs at least one.
    _languageFlag->SetSprite(
        FlagSpriteAssetCollection::Instance()->GetAsset(Localization::CurrentCulture()->Names.front()));

    _versionText->SetLocalizedString(Format(Key("game_version"), Literal(KVBGameConstants::VersionString())));
    // The player's storage may hold no `userKey`, and then the line for the friend code is hidden.
    const Save::Value* userKey = Storage::Get(TALMO::Storage::StorageLifecycle::Player)->Root().Find("userKey");
    _friendCodeText->Owner().SetActive(userKey != nullptr);
    if (userKey)
        _friendCodeText->SetLocalizedString(
            Format(Key("loading_screen.social_your_friendcode"), Literal(Text::WithoutControls(userKey->ToString()))));
}

// The state is fetched at the tap, not while building. The refresh follows the operation, so a
// flipped switch shows its new value at once. Where the operation has only raised a popup, as when
// cloud saving is switched on, the old value is shown again.
Action SettingsPopupView::Calling(void (SettingsPopupState::*operation)()) {
    return Bind(this, [this, operation] {
        if (auto& state = StateAs<SettingsPopupState>(); !state.Closed()) {
            (state.*operation)();
            UpdateContent();
        }
    });
}
