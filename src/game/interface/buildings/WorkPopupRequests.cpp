/*
 * Each request names the popup state that shows it. The two speedup requests also report whether
 * there is still something to speed up, which can change between making a request and showing it.
 */
#include "game/interface/buildings/WorkPopupRequests.h"

#include "game/city/buildings/KVBBuilding.h"
#include "game/city/islands/Calvoria.h"
#include "game/interface/buildings/speedup/BuildDemolishPopupState.h"
#include "game/interface/buildings/speedup/BuildingSpeedupPopupState.h"
#include "game/interface/buildings/speedup/SpeedupPopupState.h"

BuildDemolishPopupRequest::BuildDemolishPopupRequest(KVBEnums::BuildDemolishTabs tab, bool reopenLastTab)
    : PopupRequest(typeid(BuildDemolishPopupState), true), _tab(tab), _reopenLastTab(reopenLastTab) {}

BuildingSpeedupPopupRequest::BuildingSpeedupPopupRequest(KVBBuilding& building)
    : PopupRequest(typeid(BuildingSpeedupPopupState), true), _building(building) {}

bool BuildingSpeedupPopupRequest::IsValid() const {
    // The handle is tested first, so a building that is gone is never asked.
    return _building && _building->CanSpeedup();
}

KVBBuilding& BuildingSpeedupPopupRequest::Building() const {
    return *_building;
}

SpeedupPopupRequest::SpeedupPopupRequest() : PopupRequest(typeid(SpeedupPopupState), true) {}

bool SpeedupPopupRequest::IsValid() const {
    // An empty total cost is taken to mean that nothing is left to hurry.
    return !Calvoria::GetTotalSpeedupCost().IsEmpty();
}
