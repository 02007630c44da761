#pragma once

#include "base/Decimal.h"
#include "game/interface/popups/PopupBaseState.h"

class KVBBuilding;

/// Offers to finish one building's construction, upgrade or demolition for gold. It closes when the work ends.
class BuildingSpeedupPopupState final : public PopupBaseState {
public:
    using PopupBaseState::ClosePopup;
    void OpenPopup(const PopupRequest& request) override;
    void ClosePopup(Action callback, bool animate, bool synchronous) override;

    /// Charges the price that was last shown, unless the work has ended since.
    void SpeedupGold();

private:
    Routine UpdateInfoRoutine();
    void UpdateInfo();

    /// Unset from the moment that the popup begins to close.
    Handle<KVBBuilding> _building;
    Decimal _goldcost;
    Routine _updateInfoRoutine;
};
