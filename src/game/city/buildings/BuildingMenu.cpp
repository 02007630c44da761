/*
 * Opens and closes the title and buttons over a building, and carries out their actions. Toggle
 * chooses between the speed-up popup, closing and opening. Open announces itself through
 * TovikShouldCloseEvent, which makes a menu that is open elsewhere close. Moving and demolishing
 * close the menu first, while info and upgrade just request a popup.
 */
#include "game/city/buildings/BuildingMenu.h"

#include "framework/events/GameEvents.h"
#include "framework/events/TovikShouldCloseEvent.h"
#include "framework/localization/Localization.h"
#include "game/city/buildings/KVBBuilding.h"
#include "game/interface/buildings/BuildingPopupRequest.h"
#include "game/interface/buildings/WorkPopupRequests.h"
#include "game/interface/overlays/OverlayButtons.h"
#include "game/interface/overlays/OverlayTitle.h"
#include "game/interface/placement/PlacementPopupRequests.h"
#include "game/interface/popups/GenericPopupRequest.h"
#include "game/interface/popups/PopupManager.h"
#include "game/shell/audio/KVBAudioManager.h"
#include "game/world/IsometricIsland.h"
#include "game/world/buildings/Destroyer.h"

using Localization::Key;

namespace {

// An active overlay is destroyed when its closing animation ends; one that is inactive or already
// being destroyed skips the animation. An empty handle is accepted, so Close may run when nothing
// is open.
void Dismiss(Handle<AnimatedOverlay> overlay) {
    if (!overlay)
        return;
    if (overlay->IsActiveAndEnabled() && !overlay->IsDestroying())
        overlay->ShowCloseAnimation(Bind(overlay, [overlay] { overlay->Owner().Destroy(); }));
    else
        overlay->Owner().Destroy();
}

Action Showing(Handle<KVBBuilding> building, KVBEnums::BuildingPopupContent content) {
    return Bind(building, [=] { PopupManager::Instance()->RequestPopup(BuildingPopupRequest(building, content)); });
}

} // namespace

BuildingMenu::BuildingMenu(KVBBuilding& building) : _building(building) {}

void BuildingMenu::Toggle() {
    // A building with an unreadable record is kept out of this branch, so that a tap still reaches
    // the menu and its demolish button.
    if (_building->CanSpeedup() && !_building->IsRecordUnreadable()) {
        Close();
        PopupManager::Instance()->RequestPopup(BuildingSpeedupPopupRequest(*_building));
    } else if (_overlayTitle || _overlayButtons) {
        Close();
    } else {
        Open();
    }
}

void BuildingMenu::Close() {
    // The binding is made anew here, so it must name the same object and method as the one in
    // Open.
    GameEvents::Unsubscribe<TovikShouldCloseEvent>(Bind(this, &BuildingMenu::Close));
    // The handles are emptied before the animations end. Toggle thus sees the menu as closed right
    // away, and a second Close does not dismiss the same overlays again.
    Dismiss(std::exchange(_overlayButtons, nullptr));
    Dismiss(std::exchange(_overlayTitle, nullptr));
}

void BuildingMenu::Open() {
    // Sent before subscribing. In the other order this menu would answer its own event, and Close
    // would end the subscription that lets it hear of the next menu.
    GameEvents::Invoke(TovikShouldCloseEvent(_building.Get()));
    GameEvents::Subscribe<TovikShouldCloseEvent>(Bind(this, &BuildingMenu::Close));

    // A building at display level 1 shows its level only if it can still be upgraded; otherwise
    // the title gets an empty text.
    const bool showsLevel =
        !_building->IsRecordUnreadable() && (_building->CanUpgrade() || _building->DisplayLevel() > 1);
    _overlayTitle = OverlayTitle::Get(*this);
    _overlayTitle->Initialize(
        _building->LocalName(),
        showsLevel ? Localization::Format("{0} {1}", Key("level"), Localization::Integer(_building->DisplayLevel()))
                   : LocalizedString());
    _overlayTitle->ShowOpenAnimation();
    KVBAudioManager::Instance()->PlayClip(KVBEnums::Clip::ButtonClick);

    _overlayButtons = OverlayButtons::Get(*this);
    // All four start disabled, so a building in a state other than Normal, with a readable record,
    // shows them without any action.
    for (OverlayButton* button : {&_overlayButtons->InfoButton(), &_overlayButtons->MoveButton(),
                                  &_overlayButtons->UpgradeButton(), &_overlayButtons->DemolishButton()})
        button->DisableButton();
    // One whose record could not be read can only be cleared, also one that its kind keeps from being demolished: the
    // island puts those back on their sites, new, when it loads next.
    if (_building->IsRecordUnreadable())
        _overlayButtons->DemolishButton().EnableButton(Bind(this, &BuildingMenu::AskToDemolish));
    else if (_building->State() == TALMOEngine::BuildingState::Normal)
        EnableButtons();
    _overlayButtons->ShowOpenAnimation();
}

void BuildingMenu::EnableButtons() {
    if (_building->Movable())
        _overlayButtons->MoveButton().EnableButton(Bind(this, &BuildingMenu::Move));
    if (!_building->ShownProperties().empty())
        _overlayButtons->InfoButton().EnableButton(Showing(_building, KVBEnums::BuildingPopupContent::Info));
    if (_building->CanUpgrade())
        _overlayButtons->UpgradeButton().EnableButton(Showing(_building, KVBEnums::BuildingPopupContent::Upgrade));
    if (_building->CanDemolish())
        _overlayButtons->DemolishButton().EnableButton(Bind(this, &BuildingMenu::AskToDemolish));
}

void BuildingMenu::Move() {
    Close();
    _building->Tile().SetHidden(false);
    PopupManager::Instance()->RequestPopup(BuildConfirmPopupRequest(_building->Owner()));
}

void BuildingMenu::AskToDemolish() {
    // The menu stays open behind the question, and closes in Demolish.
    PopupManager::Instance()->RequestPopup(
        GenericPopupRequest::GetOkCancelPopup(
            Key("demolish"), Localization::Format(Key("demolish.confirm"), _building->LocalName()),
            _building->PopupIconSprite(), Bind(this, &BuildingMenu::Demolish), {}, true, false)
            .SetDestructive(true));
}

void BuildingMenu::Demolish() {
    Close();
    // Comes last because the menu is a component of the building's own object.
    _building->Island()->Destroyer().DestroyBuilding(*_building);
}
