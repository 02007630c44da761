/*
 * Turns a request for a level-up popup into what the view shows, and plays the fanfare with it.
 * The buildings are gathered from the game's stats by their unlock levels. The reward is only
 * shown on opening; it is given in Leave.
 */
#include "game/progression/rewards/popups/LevelUpPopupState.h"

#include "framework/localization/Localization.h"
#include "game/analytics/Analytics.h"
#include "game/city/buildings/KVBBuilding.h"
#include "game/economy/KVBGameState.h"
#include "game/economy/stats/KVBGameStats.h"
#include "game/progression/rewards/LevelUpPopupRequest.h"
#include "game/progression/rewards/popups/LevelUpPopupView.h"
#include "game/shell/audio/KVBAudioManager.h"

namespace {

constexpr float MusicVolumeUnderFanfare = 0.2f;

std::vector<LevelUpBuilding> BuildingsUnlockedAt(int level) {
    std::vector<LevelUpBuilding> cards;
    for (const auto& building : KVBGameStats::Instance()->AllBuildings()) {
        const std::vector<int>& levels = building->UnlockLevels();
        // The search needs the levels in ascending order, and a hit means that there is a first
        // one. With levels 3, 7 and 12, reaching 7 gives a card that isn't new, and reaching 3
        // gives a new one.
        if (std::ranges::binary_search(levels, level))
            cards.push_back({building->PopupIconSprite(), building->LocalName(), level == levels.front()});
    }
    return cards;
}

} // namespace

void LevelUpPopupState::Enter(State* oldState) {
    PopupBaseState::Enter(oldState);
    KVB::Analytics::ScreenView("level_up");
}

void LevelUpPopupState::Leave(State* newState) {
    PopupBaseState::Leave(newState);
    KVBGameState::Instance()->GiveLevelUpReward();
}

void LevelUpPopupState::OpenPopup(const PopupRequest& request) {
    using namespace Localization;
    // A request of another type throws std::bad_cast here.
    const auto& levelUp = dynamic_cast<const LevelUpPopupRequest&>(request);
    const int level = levelUp.Level();
    // The exclamation belongs to the sentence, which some languages open with one too.
    const LocalizedString congratulation =
        Concat(Key("reward_congratulations"), LiteralWhiteSpace, Format(Key("you_have_reached_level"), Integer(level)));
    ViewAs<LevelUpPopupView>().Show(level, congratulation, BuildingsUnlockedAt(level), levelUp.Reward());

    const Handle<KVBAudioManager> audio = KVBAudioManager::Instance();
    // The clip is started first, since its length is how long the music is asked to stay quiet.
    audio->SetMusicVolume(MusicVolumeUnderFanfare, audio->PlayClip(KVBEnums::Clip::LevelUp).length);
}
