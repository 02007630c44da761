#include "app/scenes/Progression.h"

#include "game/content/GameContent.h"
#include "game/interface/popups/ScreenStack.h"
#include "game/progression/quests/KVBDailyQuestManager.h"
#include "game/progression/quests/QuestSpriteAssetCollection.h"
#include "game/progression/quests/popups/QuestPopupState.h"
#include "game/progression/quests/popups/QuestPopupView.h"
#include "game/progression/rewards/popups/LevelUpPopupState.h"
#include "game/progression/rewards/popups/LevelUpPopupView.h"
#include "game/progression/rewards/popups/ReceiveRewardPopupState.h"
#include "game/progression/rewards/popups/ReceiveRewardPopupView.h"
#include "game/progression/tree/DependencyTree.h"

namespace App {

void AddQuests(Engine::Scene& scene) {
    scene.AddObject("QuestSprites").Add<QuestSpriteAssetCollection>();
    scene.AddObject("QuestTree").Add<Engine::DependencyTree::DependencyTree>(Content::ReadBaked("quests.xml"));
    scene.AddObject("DailyQuests").Add<KVBDailyQuestManager>();
}

void AddProgressionPopups(ScreenStack& screens) {
    screens.Add<QuestPopupState, QuestPopupView>("QuestPopup");
    screens.Add<LevelUpPopupState, LevelUpPopupView>("LevelUpPopup");
    screens.Add<ReceiveRewardPopupState, ReceiveRewardPopupView>("ReceiveRewardPopup");
}

} // namespace App
