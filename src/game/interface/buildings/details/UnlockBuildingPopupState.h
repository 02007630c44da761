#pragma once

#include "game/interface/popups/PopupBaseState.h"

class KVBBuilding;

/// Sells the building that opens another island: for cash, cranes and time, or at once for gold.
class UnlockBuildingPopupState final : public PopupBaseState {
public:
    void OpenPopup(const PopupRequest& request) override;

    void BuyWithCash();
    void BuyWithGold();

private:
    void ShowCantUpgradePopup() const;

    Handle<KVBBuilding> _building;
};
