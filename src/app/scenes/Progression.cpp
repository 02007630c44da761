/*
 * Builds the progression part of the city's scene: quests, their reward popups, the tutorial, the
 * advisor and the daily rewards. The three functions are separate because they belong at different
 * moments: the quests come before the screens, the popups need a screen stack, and the guidance
 * needs both the scene and that stack. Nothing is kept here; what is made lives in the scene or
 * the stack that the caller passes in.
 */
#include "app/scenes/Progression.h"

#include "game/content/GameContent.h"
#include "game/interface/kit/Dialogs.h"
#include "game/interface/popups/ScreenStack.h"
#include "game/progression/advisor/KVBCityAdvisor.h"
#include "game/progression/quests/KVBDailyQuestManager.h"
#include "game/progression/quests/QuestSpriteAssetCollection.h"
#include "game/progression/quests/popups/QuestPopupState.h"
#include "game/progression/quests/popups/QuestPopupView.h"
#include "game/progression/rewards/DailyRewardsManager.h"
#include "game/progression/rewards/popups/DailyRewardPopupState.h"
#include "game/progression/rewards/popups/DailyRewardPopupView.h"
#include "game/progression/rewards/popups/LevelUpPopupState.h"
#include "game/progression/rewards/popups/LevelUpPopupView.h"
#include "game/progression/rewards/popups/ReceiveRewardPopupState.h"
#include "game/progression/rewards/popups/ReceiveRewardPopupView.h"
#include "game/progression/tree/DependencyTree.h"
#include "game/progression/tutorial/KVBTutorialManager.h"

namespace App {
namespace {

/// Over the popups, and under the currencies that fly.
constexpr int TutorialSortingOrder = 50;

} // namespace

void AddQuests(Engine::Scene& scene) {
    // Objects start in the order they are written, so the sprites and the tree come before the
    // manager of the daily quests.
    scene.AddObject("QuestSprites").Add<QuestSpriteAssetCollection>();
    scene.AddObject("QuestTree").Add<Engine::DependencyTree::DependencyTree>(Content::ReadBaked("quests.xml"));
    scene.AddObject("DailyQuests").Add<KVBDailyQuestManager>();
}

void AddProgressionPopups(ScreenStack& screens) {
    // Ties a state type to the view type that shows it, under the name given.
    screens.Add<QuestPopupState, QuestPopupView>("QuestPopup");
    screens.Add<DailyRewardPopupState, DailyRewardPopupView>("DailyRewardPopup");
    screens.Add<LevelUpPopupState, LevelUpPopupView>("LevelUpPopup");
    screens.Add<ReceiveRewardPopupState, ReceiveRewardPopupView>("ReceiveRewardPopup");
}

void AddGuidance(Engine::Scene& scene, ScreenStack& screens) {
    using TALMOEngine::Serializing;
    Engine::Object& canvas = Kit::ScreenCanvas(scene.AddObject("TutorialCanvas"), TutorialSortingOrder);
    Engine::Object& hole = Engine::UI::AddRect(canvas, "TutorialMask");
    // Starts inactive, so the mask stays out of sight until it is switched on.
    hole.SetActive(false);
    auto& mask = canvas.Add<TutorialSpotlight>(hole.Add<KVB::TutorialMaskView>());
    auto& dialog = TutorialDialog::Make().AddTo(canvas).Require<TutorialDialog>();

    Engine::Object& tutorial = scene.AddObject("Tutorial");
    // The manager takes the dialog and the mask by its constructor, which is why the canvas above
    // is built first.
    tutorial.Add<KVBTutorialManager>(screens.Fsm(), dialog, mask);
    tutorial.Add<Serializing>("TutorialManager");

    scene.AddObject("CityAdvisor").Add<KVBCityAdvisor>();

    Engine::Object& rewards = scene.AddObject("DailyRewards");
    // The streaks and the minimum level are loaded here, while the scene is being built.
    rewards.Add<DailyRewardsManager>(DailyReward::LoadStreaks(), DailyReward::LoadMinimumLevel());
    rewards.Add<Serializing>("DailyRewardsManager");
}

} // namespace App
