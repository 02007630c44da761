/*
 * Asks the player to place a required festival building and follows the requirement while the
 * popup is open. Opening resolves the building's template and subscribes to the requirement;
 * completion closes the popup, and the build button closes it and then requests the placement
 * popup. Every way out passes through Forget, which ends the subscription and drops what was held.
 */
#include "game/festival/popups/characters/FestivalBuildingPopupState.h"

#include "game/city/buildings/KVBBuilding.h"
#include "game/festival/core/FestivalSystemManager.h"
#include "game/festival/popups/CatalogueBuilding.h"
#include "game/festival/popups/characters/FestivalCharacterPopupRequests.h"
#include "game/festival/popups/characters/FestivalCharacterPopupViews.h"
#include "game/festival/requirements/FestivalBuildingRequirement.h"
#include "game/interface/placement/PlacementPopupRequests.h"
#include "game/interface/popups/PopupManager.h"

namespace KVBFestivalSystem {
namespace {

/// Whether the running festival still asks for it: its phase may have ended while the popup was open.
bool IsStillAsked(const FestivalBuildingRequirement& requirement) {
    // No manager or no running festival counts as no longer asked. Comparing phases also turns
    // down a requirement of an earlier phase of the same festival.
    const FestivalSystemManager* manager = FestivalSystemManager::InstanceIfAvailable();
    const Festival* festival = manager ? manager->CurrentFestival() : nullptr;
    return festival && festival->CurrentPhase() == requirement.Phase();
}

} // namespace

void FestivalBuildingPopupState::OpenPopup(const PopupRequest& request) {
    const auto& building = dynamic_cast<const FestivalBuildingPopupRequest&>(request);
    // Drops the subscription and building of an earlier opening before new ones are taken.
    Forget();
    _festivalBuildingRequirement = building.FestivalBuildingRequirement();
    const std::string name = _festivalBuildingRequirement ? _festivalBuildingRequirement->Props().BuildingName() : "";
    _requiredBuilding = FindCatalogueTemplate(name);
    if (!_requiredBuilding)
        Log::Error("Missing Required Building '{}'", name);
    // A building missing from the catalogue is logged but the popup still opens; the view then
    // gets null and shows an empty title.
    ViewAs<FestivalBuildingPopupView>().UpdateInfo(building.Character(), building.Message(),
                                                   _requiredBuilding ? _requiredBuilding->Get<KVBBuilding>() : nullptr);
    if (_festivalBuildingRequirement)
        _completionChanges = _festivalBuildingRequirement->RequirementCompletionChangedEvent.Subscribe(
            Bind(this, &FestivalBuildingPopupState::OnRequirementCompletionChanged));
}

void FestivalBuildingPopupState::OnRequirementCompletionChanged() {
    // The event tells of a change, not of its direction, so completion is checked before closing.
    if (_festivalBuildingRequirement && _festivalBuildingRequirement->IsCompleted()) {
        _completionChanges.Cancel();
        ClosePopup();
    }
}

void FestivalBuildingPopupState::BuildRequiredBuilding() {
    if (Closed() || !_requiredBuilding)
        return;
    // Grounds placed for a festival that is over would only be paid for and taken away again.
    if (!_festivalBuildingRequirement || !IsStillAsked(*_festivalBuildingRequirement)) {
        ClosePopup();
        return;
    }
    // Closing calls Forget, which resets _requiredBuilding, so the callback has to carry its own
    // copy of the template.
    const Engine::Template building = *_requiredBuilding;
    // The placement popup is requested from the closing callback, not beside this popup while it
    // is still open.
    ClosePopup([building] { PopupManager::Instance()->RequestPopup(BuildConfirmPopupRequest(building, false)); });
}

void FestivalBuildingPopupState::ClosePopup(Action callback, bool animate, bool synchronous) {
    Forget();
    PopupBaseState::ClosePopup(std::move(callback), animate, synchronous);
}

// Destruction may come without a closing, and the subscription is bound to this object, so it has
// to end here too.
void FestivalBuildingPopupState::OnDestroy() {
    Forget();
    PopupBaseState::OnDestroy();
}

// Runs on opening, closing and destruction, often with nothing held, so each step has to work on
// empty fields.
void FestivalBuildingPopupState::Forget() {
    _completionChanges.Cancel();
    _festivalBuildingRequirement = nullptr;
    _requiredBuilding.reset();
}

} // namespace KVBFestivalSystem
