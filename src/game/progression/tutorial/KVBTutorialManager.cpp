/*
 * Guides a new player through the tutorial by polling the city. While the world map is hidden,
 * TutorialRoutine moves the state past the steps that are done and then prompts for the one still
 * open; showing the map stops it. A switch to the shop popup puts up a prompt of its own for the
 * wanted card. Progress goes through SetState, which saves it at once. After the tutorial, the
 * manager still watches the cranes, to explain them in a popup.
 */
#include "game/progression/tutorial/KVBTutorialManager.h"

#include "engine/routines/Waits.h"
#include "framework/localization/Localization.h"
#include "framework/scheduling/Scheduler.h"
#include "framework/utilities/IDictionaryExtensions.h"
#include "game/analytics/Analytics.h"
#include "game/city/buildings/KVBBuilding.h"
#include "game/city/world_map/WorldMapController.h"
#include "game/interface/hud/HUDState.h"
#include "game/interface/hud/HUDView.h"
#include "game/interface/popups/GenericPopupRequest.h"
#include "game/interface/popups/PopupManager.h"
#include "game/progression/tutorial/TutorialSteps.h"
#include "game/shop/popups/ShopPopupState.h"
#include "game/shop/popups/ShopPopupView.h"
#include "game/world/buildings/KVBBuilderManager.h"

using enum KVBEnums::KVBTutorialState;
using Advisor = TutorialDialog::AdvisorPositionType;

namespace {

// Both names are part of the saved record; under a changed name, OnDeserialize would no longer
// find what existing saves hold.
constexpr std::string_view StateKey = "tutorialState";
constexpr std::string_view CranePopupShownKey = "cranePopupShown";

constexpr float FirstPassSeconds = 1;
constexpr float PassSeconds = 2;
constexpr int QuickConstructionSeconds = 5;
constexpr int CraneArrowSeconds = 10;

} // namespace

// Only steps with a shop tab ask for a building, so during the others construction times stay
// untouched.
void KVBTutorialManager::OverrideBuildingConstructionTime(KVBBuilding& building) const {
    const TutorialStep* step = TutorialStep::Of(_state);
    if (step && step->shopTab && step->concerns(building))
        building.SetConstructionTime(QuickConstructionSeconds);
}

void KVBTutorialManager::OnQuitTutorialClicked() const {
    _fsm->GetState<HUDState>()->QuitTutorial();
}

void KVBTutorialManager::QuitTutorial() {
    if (IsFinished())
        return;
    // Reported before SetState, while _state still names the step at which the player gave up.
    // TutorialFinishedEvent is left to the routine's next pass, or to OnWorldMapVisibility if the
    // map opens first.
    KVB::Analytics::TutorialQuit(static_cast<int>(_state));
    KVB::Analytics::TutorialComplete();
    SetState(Finished);
    HidePrompt();
}

// Only subscribes. The routine itself first starts when the world map reports that it is hidden.
void KVBTutorialManager::OnStart() {
    WorldMapController::Instance()->WorldMapVisibilityEvent += Bind(this, &KVBTutorialManager::OnWorldMapVisibility);
    _tutorialDialog->QuitClickedEvent += Bind(this, &KVBTutorialManager::OnQuitTutorialClicked);
    _fsm->StateSwitchedEvent += Bind(this, &KVBTutorialManager::OnStateSwitched);
    KVBBuilderManager::Instance()->BuildCountChangedEvent += Bind(this, &KVBTutorialManager::OnBuildCountChanged);
}

void KVBTutorialManager::OnDeserialize(const Save::Value& record) {
    using namespace TALMO::Core::IDictionaryExtensions;
    const Save::Dictionary& values = *record.As<Save::DictionaryPtr>();
    // A missing or unknown number falls back to Welcome. The upper bound is inclusive because
    // BuildCommunity has the same value, 7, as StateCount: 7 is kept, 8 becomes Welcome.
    const int stored = values.Contains(StateKey) ? GetInt(values, StateKey) : -1;
    _state = stored >= 0 && stored <= static_cast<int>(StateCount) ? static_cast<TutorialState>(stored) : Welcome;
    _cranePopupShown = GetBoolean(values, CranePopupShownKey);
}

void KVBTutorialManager::OnDeserialized() {
    // Set before the event, so that its listeners already see HasDeserialized() return true.
    _hasDeserialized = true;
    HasDeserializedEvent();
}

void KVBTutorialManager::OnSerialize(const Save::DictionaryPtr& record) {
    record->Set(StateKey, static_cast<int>(_state));
    record->Set(CranePopupShownKey, _cranePopupShown);
}

void KVBTutorialManager::OnWorldMapVisibility(bool visible) {
    if (!visible) {
        // The check for a running routine keeps a repeated report from starting a second one
        // beside it.
        if (!IsFinished() && !_tutorialRoutine.IsRunning())
            _tutorialRoutine = StartRoutine(TutorialRoutine());
        return;
    }
    // The routine does not come back for a tutorial that was quit since its last pass.
    const bool owesEvent = _tutorialRoutine.IsRunning() && IsFinished();
    // Stopping comes after owesEvent is worked out, since that depends on the routine still
    // running.
    _tutorialRoutine.Stop();
    HidePrompt();
    if (owesEvent)
        TutorialFinishedEvent();
}

void KVBTutorialManager::OnStateSwitched(::State* /*oldState*/, ::State* newState) {
    const Handle<ShopPopupState> shop = _fsm->GetState<ShopPopupState>();
    const TutorialStep* step = TutorialStep::Of(_state);
    // Any switch other than into the shop during a building step clears the prompt and gives
    // scrolling back, which undoes the lock set below. Back in the HUD, the routine's next pass
    // prompts again.
    if (newState != shop.Get() || !step || !step->shopTab) {
        HidePrompt();
        shop->SetScrollingEnabled(true);
        return;
    }
    // Not before the request has chosen a tab of its own.
    TALMO::Scheduling::Scheduler::Instance()->ExecuteNextFrame([shop, tab = *step->shopTab] {
        // The shop may be gone by the next frame, so the handle is tested again.
        if (shop)
            shop->SwitchTab(tab);
    });
    _tutorialDialog->ShowDialog(Localization::Key(std::string(step->shopPromptKey)), Advisor::Right, false);
    ShowMask(MaskType::ShopPopupFirstShopItem, false);
    // The mask points at the first card, so the list is fixed at its beginning to keep that card
    // in place.
    shop->SetScrollingEnabled(false);
    shop->SetScrollPosition(0);
}

void KVBTutorialManager::OnBuildCountChanged(int cranesInUse, int craneCount) {
    using namespace Localization;
    // Waits until the tutorial is over and every crane is busy: 1 of 2 returns here, 2 of 2 goes
    // on.
    if (!IsFinished() || _cranePopupShown || cranesInUse < craneCount)
        return;
    // All three ways of answering lead to the same handler. The popup counts as shown only then,
    // so if the game ends before an answer, it can come again in a later run.
    const Action answered = Bind(this, &KVBTutorialManager::OnCranePopupAnswered);
    PopupManager::Instance()->RequestPopup(
        GenericPopupRequest(Key("tutorial"), Format(Key("tutorial_touch_crane_popup"), Integer(craneCount)),
                            Key("continue_message"), {}, {}, answered, answered, answered, true, true));
    if (HUDState* hud = _fsm->GetState<HUDState>())
        hud->ShowArrowAboveButtonIndex(HUDView::CraneButton, CraneArrowSeconds);
}

void KVBTutorialManager::OnCranePopupAnswered() {
    _cranePopupShown = true;
    SaveRecord();
}

Routine KVBTutorialManager::TutorialRoutine() {
    co_yield Engine::Seconds(FirstPassSeconds);
    // The state is checked before each prompt, so that a step already done is not asked for. The
    // routine is only started for an unfinished tutorial, which keeps the event below out of later
    // runs.
    for (CheckState(); !IsFinished(); CheckState()) {
        Prompt();
        co_yield Engine::Seconds(PassSeconds);
    }
    TutorialFinishedEvent();
}

void KVBTutorialManager::CheckState() {
    // Stops at Welcome so that this pass can show the greeting. The next pass moves on to
    // BuildHouse, but its prompt waits, as ShowDialog refuses while a dialog is showing.
    if (_state == Initial) {
        SetState(Welcome);
    } else if (_state == Success) {
        // The last building brings a new level, whose popup must not cost the player the advisor's last words.
        if (!_hasCongratulated)
            return;
        KVB::Analytics::TutorialComplete();
        SetState(Finished);
    } else {
        if (_state == Welcome) {
            KVB::Analytics::TutorialBegin();
            SetState(BuildHouse);
        }
        // Passes over all finished steps at once, reporting each. If the house and the road
        // already stand, a single pass goes from BuildHouse to BuildCommercial. Success has no
        // step, which ends the loop.
        for (const TutorialStep* step = TutorialStep::Of(_state); step && step->IsDone();
             step = TutorialStep::Of(_state)) {
            KVB::Analytics::TutorialStep(static_cast<int>(step->state));
            SetState(step->next);
        }
    }
}

void KVBTutorialManager::Prompt() {
    if (const TutorialStep* step = TutorialStep::Of(_state)) {
        // The mask appears only together with a dialog that really opened. A refused one is tried
        // again two seconds later.
        if (ShowDialog(step->promptKey, Advisor::Right, false))
            ShowMask(step->shopTab ? MaskType::ShopHudButton : MaskType::RoadHudButton, true);
    } else if (_state == Welcome) {
        ShowDialog("tutorial_start", Advisor::Left, true);
    } else {
        // Stays false while the dialog cannot open, which holds CheckState at Success until the
        // last words were shown. The flag is not saved, so a run that ends in between repeats
        // them.
        _hasCongratulated = ShowDialog("tutorial_complete", Advisor::Left, true, false);
    }
}

bool KVBTutorialManager::ShowDialog(std::string_view textKey, Advisor advisor, bool useOverlay, bool offersSkip) const {
    // Prompts belong to the HUD alone, and one that is still showing is not restarted by the next
    // pass.
    if (!dynamic_cast<HUDState*>(_fsm->CurrentState()) || _tutorialDialog->IsShowing())
        return false;
    _tutorialDialog->ShowDialog(Localization::Key(std::string(textKey)), advisor, useOverlay, offersSkip);
    return true;
}

void KVBTutorialManager::ShowMask(MaskType type, bool clickable) const {
    // The mask gets a function instead of an object, so the target is looked up when it is asked
    // for. The handle makes it yield null once the manager is gone.
    _mask->Show([self = Handle(this), type] { return self ? self->MaskTarget(type) : nullptr; }, clickable);
}

Engine::Object* KVBTutorialManager::MaskTarget(MaskType type) const {
    if (type == MaskType::ShopPopupFirstShopItem)
        return _fsm->GetState<ShopPopupState>()->ViewAs<ShopPopupView>().FirstBuildingCard();
    const HUDView& hud = _fsm->GetState<HUDState>()->ViewAs<HUDView>();
    return hud.ButtonAt(type == MaskType::ShopHudButton ? HUDView::ShopButton : HUDView::RoadButton);
}

void KVBTutorialManager::HidePrompt() const {
    _tutorialDialog->Hide();
    _mask->Hide();
}

// The new state is in place before saving, since OnSerialize reads it from _state. Setting the
// same state again writes nothing.
void KVBTutorialManager::SetState(TutorialState state) {
    if (std::exchange(_state, state) != state)
        SaveRecord();
}
