/*
 * Runs the welcome screen until the play button hands over to the game scene. Its shown count is
 * read in `OnDeserialize`, raised by one once that is done, and stored again through the
 * `Serializing` component. A new game asked for earlier is carried out in `OnStart`, before the
 * labels are filled.
 */
#include "game/shell/startup/KVBLoadingScreen.h"

#include "base/text/OutsideText.h"
#include "framework/localization/Localization.h"
#include "framework/storage/Storage.h"
#include "framework/utilities/IDictionaryExtensions.h"
#include "game/analytics/Analytics.h"
#include "game/shell/KVBGameConstants.h"
#include "game/shell/KVBSettings.h"
#include "game/shell/loading/GameSceneRequest.h"
#include "game/shell/loading/Loader.h"
#include "game/social/cross_promo/KVBCrossPromo.h"

namespace {

using TALMO::Storage::Storage;

// Saved records use this key letter for letter, so another spelling would miss the counts stored
// so far.
constexpr std::string_view ShownCountKey = "LoadingSceenShowCount";

// Kept outside the class so that it outlives the scene in which `MarkNewGame` was called.
bool startsNewGame = false;

} // namespace

void KVBLoadingScreen::MarkNewGame() {
    startsNewGame = true;
}

void KVBLoadingScreen::Proceed() {
    KVB::Loader::LoadScene(std::make_shared<KVB::GameSceneRequest>());
}

void KVBLoadingScreen::SetLoadingScreenShownCount(int count) {
    _shownCount = count;
    Owner().Require<TALMOEngine::Serializing>().Serialize();
}

void KVBLoadingScreen::OnPlayClick() {
    // A click while a scene is loading must not ask for a second load.
    if (KVB::Loader::IsLoading())
        return;
    parts.playButton->SetActive(false);
    Proceed();
}

void KVBLoadingScreen::OnCreate() {
    KVB::KVBCrossPromo::Init(KVB::KVBCrossPromo::GameConfig(), TimeSpan::FromHours(1));
}

void KVBLoadingScreen::OnStart() {
    // The exchange clears the mark as it reads it, so one request deletes the city once and later
    // welcome screens leave it alone.
    if (std::exchange(startsNewGame, false))
        Storage::NewGame();
    FillInfoBox();
    // The music begins with the title, long before an island applies the same switches.
    KVBSettings& settings = KVBSettings::Instance();
    // Each setter gets the value already stored: the choice stays the same, and the call is made
    // for its effect.
    settings.SetMusicEnabled(settings.MusicEnabled());
    settings.SetSoundEffectsEnabled(settings.SoundEffectsEnabled());
    KVB::Analytics::ScreenView(KVB::Analytics::ScreenWelcome);
}

void KVBLoadingScreen::OnDestroy() {
    KVB::Analytics::ScreenView(KVB::Analytics::ScreenNone);
}

void KVBLoadingScreen::OnPause(bool paused) {
    if (!paused)
        Storage::NewSession();
}

// A record that is not a dictionary leaves the count at 0.
void KVBLoadingScreen::OnDeserialize(const Save::Value& record) {
    if (const auto* values = record.If<Save::DictionaryPtr>())
        _shownCount = TALMO::Core::IDictionaryExtensions::GetInt(**values, ShownCountKey);
}

void KVBLoadingScreen::OnSerialize(const Save::DictionaryPtr& record) {
    record->Set(ShownCountKey, _shownCount);
}

// Without a `userKey` in the player's storage the friend code label stays empty. Control
// characters are taken out of the key before it is shown.
void KVBLoadingScreen::FillInfoBox() const {
    const Save::Value* userKey = Storage::Get(TALMO::Storage::StorageLifecycle::Player)->Root().Find("userKey");
    parts.friendCodeLabel->SetLocalizedString(
        userKey ? Localization::Format("{0} {1}", Localization::Key("social_your_friendcode"),
                                       Localization::Literal(Text::WithoutControls(userKey->ToString())))
                : Localization::EmptyLocalizedString);
    parts.versionLabel->SetLocalizedString(Localization::Format(
        Localization::Key("your_game_version"), Localization::Literal(KVBGameConstants::VersionString())));
}
