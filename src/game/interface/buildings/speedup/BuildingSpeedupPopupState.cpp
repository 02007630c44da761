/*
 * Follows one building's work, refreshing the time and the gold price each game second, and
 * finishes the work once the gold is paid. OpenPopup sets the building and starts the routine, and
 * ClosePopup stops it and unsets the building. WorkLeft decides whether there is still something
 * to sell, and both the refresh and the purchase ask it first.
 */
#include "game/interface/buildings/speedup/BuildingSpeedupPopupState.h"

#include "framework/routines/CustomWaits.h"
#include "game/city/buildings/KVBBuilding.h"
#include "game/economy/KVBGameState.h"
#include "game/economy/stats/KVBGameStats.h"
#include "game/interface/buildings/WorkPopupRequests.h"
#include "game/interface/buildings/speedup/BuildingSpeedupPopupView.h"
#include "game/interface/states/FiniteStateMachine.h"

using TALMOEngine::BuildingState;
using TALMOEngine::Currencies;

namespace {

/// In game seconds; nothing once the work has ended, or the building is gone.
std::optional<double> WorkLeft(Handle<KVBBuilding> building) {
    if (!building)
        return std::nullopt;
    // An upgrade is looked for before the building's state, and FinishWork keeps the same order,
    // so the work that was timed is the work that gets finished.
    if (building->IsUpgrading())
        return building->UpgradeTimeLeft();
    if (building->State() == BuildingState::Demolishing)
        return building->DemolishTimeLeft();
    if (building->State() == BuildingState::Constructing)
        return building->ConstructionTimeLeft();
    return std::nullopt;
}

void FinishWork(KVBBuilding& building) {
    if (building.IsUpgrading())
        building.FinishUpgrade();
    else if (building.State() == BuildingState::Constructing)
        building.FinishConstruction();
    else if (building.State() == BuildingState::Demolishing)
        building.FinishDemolishing();
}

} // namespace

void BuildingSpeedupPopupState::OpenPopup(const PopupRequest& request) {
    _building = dynamic_cast<const BuildingSpeedupPopupRequest&>(request).Building();
    ViewAs<BuildingSpeedupPopupView>().SetBuilding(*_building);
    // Ends the routine of an earlier opening, so that two never refresh the same popup.
    StopRoutine(_updateInfoRoutine);
    _updateInfoRoutine = StartRoutine(UpdateInfoRoutine());
}

void BuildingSpeedupPopupState::ClosePopup(Action callback, bool animate, bool synchronous) {
    StopRoutine(_updateInfoRoutine);
    _building = nullptr;
    PopupBaseState::ClosePopup(std::move(callback), animate, synchronous);
}

void BuildingSpeedupPopupState::SpeedupGold() {
    // The lambda holds its own copy of the handle, because ClosePopup unsets the member. The
    // building is tested again, as it may be gone by then.
    const auto onPurchase = [building = _building](bool success, const Currencies& spent) {
        if (!success)
            return;
        KVBGameStats::Instance()->AddSpeedupExecuted(Math::RoundToInt(spent.GetValue(Currencies::Gold).ToFloat()));
        if (building)
            FinishWork(*building);
    };
    // If the work has ended, the left side is true and nothing is spent. If SpendCurrencies
    // returns false, the popup stays open.
    if (!WorkLeft(_building) || KVBGameState::Instance()->SpendCurrencies({Currencies::Gold, _goldcost}, onPurchase))
        ClosePopup();
}

Routine BuildingSpeedupPopupState::UpdateInfoRoutine() {
    while (!Closed()) {
        UpdateInfo();
        co_yield WaitForGameTimeSeconds(1);
    }
}

void BuildingSpeedupPopupState::UpdateInfo() {
    // While another state is current, the popup is neither refreshed nor closed from here.
    if (Fsm().CurrentState() != this)
        return;
    const std::optional<double> timeLeft = WorkLeft(_building);
    if (!timeLeft)
        return ClosePopup();
    // A value from WorkLeft also proves that the handle is set, so it can be dereferenced. The
    // price is stored because SpeedupGold charges this figure.
    _goldcost = _building->SpeedupCostGold();
    ViewAs<BuildingSpeedupPopupView>().UpdateInfo(*timeLeft, _goldcost);
}
