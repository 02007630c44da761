/*
 * Holds the building by handle, so the request may outlive it; IsValid must be true when
 * UnlockBuilding is called, as that dereferences the handle.
 */
#include "game/interface/buildings/UnlockBuildingPopupRequest.h"

#include "game/city/buildings/KVBBuilding.h"
#include "game/interface/buildings/details/UnlockBuildingPopupState.h"

UnlockBuildingPopupRequest::UnlockBuildingPopupRequest(KVBBuilding& unlockBuilding)
    : PopupRequest(typeid(UnlockBuildingPopupState), true), _unlockBuilding(unlockBuilding) {}

bool UnlockBuildingPopupRequest::IsValid() const {
    return static_cast<bool>(_unlockBuilding);
}

KVBBuilding& UnlockBuildingPopupRequest::UnlockBuilding() const {
    return *_unlockBuilding;
}
