#include "game/interface/buildings/WorkPopupRequests.h"

#include "game/city/buildings/KVBBuilding.h"
#include "game/interface/buildings/speedup/BuildDemolishPopupState.h"
#include "game/interface/buildings/speedup/BuildingSpeedupPopupState.h"

BuildDemolishPopupRequest::BuildDemolishPopupRequest(KVBEnums::BuildDemolishTabs tab, bool reopenLastTab)
    : PopupRequest(typeid(BuildDemolishPopupState), true), _tab(tab), _reopenLastTab(reopenLastTab) {}

BuildingSpeedupPopupRequest::BuildingSpeedupPopupRequest(KVBBuilding& building)
    : PopupRequest(typeid(BuildingSpeedupPopupState), true), _building(building) {}

bool BuildingSpeedupPopupRequest::IsValid() const {
    return _building && _building->CanSpeedup();
}

KVBBuilding& BuildingSpeedupPopupRequest::Building() const {
    return *_building;
}
