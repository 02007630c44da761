/*
 * Ties the HUD's chest button to the chest manager of the loaded island. Each loaded island brings
 * its manager through Init, and the manager's state then decides in UpdateButton whether the
 * button is visible and shows a countdown or a check mark. A tap explains the remaining time while
 * the timer runs, and drops the chest when it is ready.
 */
#include "game/interface/hud/DropChestHUDButton.h"

#include "engine/resources/Resources.h"
#include "framework/localization/Localization.h"
#include "game/city/chests/KVBDropChestManager.h"
#include "game/interface/hud/TimeSpanDisplay.h"
#include "game/interface/popups/GenericPopupRequest.h"
#include "game/interface/popups/PopupManager.h"
#include "game/world/IsometricIsland.h"
#include "game/world/input/IslandInput.h"

using TALMOEngine::IsometricIsland;
using ChestState = KVBDropChestManager::ChestState;

namespace {

void Explain(LocalizedString body) {
    PopupManager::Instance()->RequestPopup(
        GenericPopupRequest::GetOkPopup(Localization::Key("drop_chest"), std::move(body),
                                        Engine::Resources::GetSprite("icons/chest_big"), {}, true, false));
}

} // namespace

DropChestHUDButton::DropChestHUDButton(TimeSpanDisplay& dropChestTimer, Engine::Object& dropChestCheck)
    : _dropChestTimer(dropChestTimer), _dropChestCheck(dropChestCheck) {}

void DropChestHUDButton::OnCreate() {
    IsometricIsland::IslandLoadedEvent() += Bind(this, &DropChestHUDButton::OnIslandLoaded);
    // The island may have loaded before this button was made, in which case the event has already
    // passed.
    if (const IsometricIsland* island = IsometricIsland::Current())
        OnIslandLoaded(island->Owner());
}

void DropChestHUDButton::OnIslandLoaded(Engine::Object& island) {
    Init(island.Require<IsometricIsland>().GetParts().dropChestManager);
}

void DropChestHUDButton::Init(Handle<KVBDropChestManager> manager) {
    // The old manager is let go first, or its changes would go on updating a button that now
    // belongs to another one.
    if (_manager)
        _manager->StateChangedEvent -= Bind(this, &DropChestHUDButton::UpdateButton);
    _manager = manager;
    if (_manager)
        _manager->StateChangedEvent += Bind(this, &DropChestHUDButton::UpdateButton);
    UpdateButton();
}

void DropChestHUDButton::UpdateButton() {
    // No manager counts as Disabled, which hides the button.
    const ChestState state = _manager ? _manager->State() : ChestState::Disabled;
    _dropChestCheck->SetActive(state == ChestState::Ready);
    if (state == ChestState::Timer)
        _dropChestTimer->SetTimeSpanGetter(Bind(this, &DropChestHUDButton::TimeLeft));
    else
        _dropChestTimer->SetTimeSpanGetter({});
    Owner().SetActive(state == ChestState::Timer || state == ChestState::Ready);
}

// Gives 0 when the manager is gone, as the timer may still hold this getter then.
TimeSpan DropChestHUDButton::TimeLeft() const {
    return TimeSpan::FromSeconds(_manager ? _manager->RemainingTimeUntilDrop() : 0);
}

void DropChestHUDButton::OnHUDButtonClick() const {
    using namespace Localization;
    if (!_manager)
        return;
    if (_manager->State() == ChestState::Timer)
        return Explain(Format(Key("drop_chest_coming"), Localization::TimeSpan(TimeLeft(), true)));
    if (_manager->State() != ChestState::Ready)
        return;

    // DropChest drops the chest and returns its cell. An invalid cell means that there was no
    // room, so the player gets a popup; otherwise the view moves to the chest.
    if (const TALMOEngine::GridIndex cell = _manager->DropChest(); cell.IsInvalid())
        Explain(Key("drop_chest_no_room"));
    else
        IsometricIsland::GetParent(*_manager)->Input()->CenterViewOn(cell, true);
}
