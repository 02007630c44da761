/*
 * Puts numbers, flags and end times onto the widgets of the main screen. Build has to run first,
 * since the setters use widget handles that are empty until the layout is made. Most methods pass
 * on what the caller gives them, while the quest buttons and the build and demolish button read
 * their managers and the current island at each call. A change of mode goes out through
 * ViewStateChangedEvent, which every started HUDViewStateListener of this view answers for its own
 * object. Clicks on a quest or on the world map go the other way, to HUDState.
 */
#include "game/interface/hud/HUDView.h"

#include "engine/ui/graphics/Image.h"
#include "framework/localization/Localization.h"
#include "framework/localization/LocalizedText.h"
#include "framework/routines/ActionInvoker.h"
#include "framework/tweening/Tweener.h"
#include "game/ads/effects/AdEffectButton.h"
#include "game/ads/effects/KVBAdEffectManager.h"
#include "game/interface/currency/CurrencyBarHUD.h"
#include "game/interface/hud/HUDLayout.h"
#include "game/interface/hud/HUDState.h"
#include "game/interface/hud/TimeSpanDisplay.h"
#include "game/progression/quests/DailyQuestButton.h"
#include "game/progression/quests/KVBDailyQuestManager.h"
#include "game/world/IsometricIsland.h"
#include "game/world/buildings/Destroyer.h"
#include "game/world/buildings/KVBBuilderManager.h"

using Localization::Integer;
namespace ActionInvoker = KVB::Extensions::ActionInvoker;

void HUDView::Build() {
    HUDLayout(*this).Build();
}

void HUDView::SetViewState(HUDViewState state) {
    // The new mode is stored before the event goes out, so a handler that asks ViewState() already
    // gets it. Setting the current mode again raises nothing.
    if (const HUDViewState old = std::exchange(_viewState, state); old != state)
        ViewStateChangedEvent(old, state);
}

void HUDView::UpdateHappiness(float progress, int happiness, int housing) {
    // A city without housing counts as 100%, which also avoids a division by zero. With 150
    // happiness and 100 housing the share is 1.5, shown as 150%; a negative share is shown as 0%.
    const float share = housing == 0 ? 1 : static_cast<float>(happiness) / static_cast<float>(housing);
    _happiness.bar->SetFillAmount(progress);
    _happiness.label->SetLocalizedString(Localization::Percentage(std::max(share, 0.0f), 0));
}

void HUDView::UpdatePopulation(float progress, int population, int housing) {
    ShowShare(_population, progress, population, housing);
}

void HUDView::UpdateEmployees(float progress, int employees, int jobs) {
    ShowShare(_jobs, progress, employees, jobs);
}

void HUDView::SetCashBarSale(bool onSale) {
    onSale ? _cashBar->EnableSale() : _cashBar->DisableSale();
}

void HUDView::SetGoldBarSale(bool onSale) {
    onSale ? _goldBar->EnableSale() : _goldBar->DisableSale();
}

void HUDView::SetCashSaleTimer(bool visible) {
    _cashSaleHUDTimer->UpdateState(visible);
}

void HUDView::SetGoldSaleTimer(bool visible) {
    _goldSaleHUDTimer->UpdateState(visible);
}

void HUDView::SetStarterDealsTimer(bool visible) {
    _starterDealsHUDTimer->UpdateState(visible);
}

void HUDView::SetCashSaleEndDateTime(DateTime end) {
    _cashSaleHUDTimer->SetEndDateTime(end);
}

void HUDView::SetGoldSaleEndDateTime(DateTime end) {
    _goldSaleHUDTimer->SetEndDateTime(end);
}

void HUDView::SetStarterDealsEndDateTime(DateTime end) {
    _starterDealsHUDTimer->SetEndDateTime(end);
}

void HUDView::SetFestivalButton(bool active, Delegate<TimeSpan()> timeLeft, bool introAnimation) {
    _festivalGroup->SetActive(active);
    // Whether there is a getter also decides if the time is visible, so a later call without one
    // hides the time even if the button stays.
    _festivalTimeDisplay->SetTimeSpanGetter(timeLeft);
    if (timeLeft && introAnimation)
        _festivalIntroTweener->Play();
}

AdEffectButton* HUDView::TryGetAdEffectButton(const AdEffect& effect) const {
    // The exact types are compared, so a class derived from one of these two effects would get no
    // button. The indexes must keep to the order of the array.
    if (typeid(effect) == typeid(ExtraCollectAdEffect))
        return _adEffectButtons[0].Get();
    if (typeid(effect) == typeid(TimeAdEffect))
        return _adEffectButtons[1].Get();
    return nullptr;
}

void HUDView::UpdateBuildDemolishBadge() {
    const TALMOEngine::IsometricIsland* island = TALMOEngine::IsometricIsland::Current();
    // There may be no current island, and then only the number of running builds counts.
    _buildDemolishButton->SetActive((island && island->Destroyer().IsDestroying()) ||
                                    KVBBuilderManager::Instance()->CurrentBuildCount() > 0);
}

void HUDView::UpdateDailyQuestButtons() {
    int index = 0;
    for (const Handle<DailyQuestButton>& button : _dailyQuestButtons) {
        // Buttons and quests are matched by position, so a button can get another quest at each
        // call. A place without a quest hides its button.
        auto* quest = KVBDailyQuestManager::Instance()->GetActiveQuestAt(index++);
        button->Owner().SetActive(quest != nullptr);
        if (quest)
            button->Init(Bind(&StateAs<HUDState>(), &HUDState::OpenDailyQuest), *quest);
    }
}

void HUDView::SetRewardBadge(int num) {
    // The badge goes at 0 and below, though its label is still written.
    _rewardBadge->SetActive(num > 0);
    _rewardBadgeLabel->SetLocalizedString(Integer(num));
}

void HUDView::ShowWorldMapExclamationMark() {
    // The mark stays until OnWorldMapClicked takes it away.
    _worldMapExclamationMark->SetActive(true);
}

void HUDView::SetSettingsAttention(bool visible) {
    _settingsAttentionParent->SetActive(visible);
}

void HUDView::SetEyeButtonToggle(bool filled) {
    _eyeButtonFillToggle->SetActive(filled);
}

void HUDView::SetUpgradeButtonToggle(bool filled) {
    _upgradeButtonFillToggle->SetActive(filled);
}

void HUDView::ShowArrowAboveButtonIndex(int index, int duration) {
    // This also cancels the timer of an earlier arrow. Otherwise an arrow shown for 10 seconds,
    // and moved after 8, would vanish 2 seconds later. An incorrect index therefore leaves no
    // arrow at all.
    HideArrow();
    if (index < 0 || index >= TutorialButtonCount) {
        Log::Warning("ShowArrowAboveButtonIndex: incorrect index {}", index);
        return;
    }
    // As the button's child it follows when the window changes size.
    _attentionArrow->SetParent(_tutorialButtons[static_cast<std::size_t>(index)].Get());
    _attentionArrow->SetActive(true);
    // With 0 or less no timer is set, and the arrow stays until HideArrow is called.
    if (duration > 0)
        ActionInvoker::Invoke(*this, Bind(this, &HUDView::HideArrow), static_cast<float>(duration));
}

void HUDView::HideArrow() {
    // The binding has to name the same object and method as the one in ShowArrowAboveButtonIndex,
    // as it tells which waiting call to drop.
    ActionInvoker::CancelInvoke(*this, Bind(this, &HUDView::HideArrow));
    _attentionArrow->SetActive(false);
}

void HUDView::OnWorldMapClicked() {
    StateAs<HUDState>().OpenWorldMap();
    _worldMapExclamationMark->SetActive(false);
}

void HUDView::ShowShare(const Statistic& statistic, float progress, int part, int whole) {
    // The bar takes the caller's progress and not part / whole, so the two may differ, and a whole
    // of 0 needs no special case: 45 of 60 reads "45/60", and none of none "0/0".
    statistic.bar->SetFillAmount(progress);
    statistic.label->SetLocalizedString(
        Localization::Concat(Integer(part), Localization::Literal("/"), Integer(whole)));
}
