/*
 * Carries out the two purchases of the unlocking popup on the building that its request names, so
 * OpenPopup has to run before either.
 */
#include "game/interface/buildings/details/UnlockBuildingPopupState.h"

#include "game/city/buildings/KVBBuilding.h"
#include "game/interface/buildings/UnlockBuildingPopupRequest.h"
#include "game/interface/buildings/details/UnlockBuildingPopupView.h"
#include "game/interface/buildings/details/UpgradeOffer.h"

void UnlockBuildingPopupState::OpenPopup(const PopupRequest& request) {
    // A request of another type makes this reference cast throw std::bad_cast.
    _building = dynamic_cast<const UnlockBuildingPopupRequest&>(request).UnlockBuilding();
    ViewAs<UnlockBuildingPopupView>().UpdateInfo(*_building);
}

void UnlockBuildingPopupState::BuyWithCash() {
    if (!_building->CanUpgrade())
        ShowCantUpgradePopup();
    else
        ClosePopup(Bind(_building, [building = _building] { building->StartUpgrade(); }));
}

void UnlockBuildingPopupState::BuyWithGold() {
    if (!_building->CanUpgrade())
        ShowCantUpgradePopup();
    else if (_building->UpgradeImmediately())
        ClosePopup();
}

void UnlockBuildingPopupState::ShowCantUpgradePopup() const {
    UpgradeOffer::ExplainRefusal(*_building);
}
