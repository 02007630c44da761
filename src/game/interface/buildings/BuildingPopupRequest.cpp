/*
 * Carries a building and the purpose of its popup, and names BuildingPopupState as the state that
 * shows it.
 */
#include "game/interface/buildings/BuildingPopupRequest.h"

#include "game/interface/buildings/details/BuildingPopupState.h"

BuildingPopupRequest::BuildingPopupRequest(Handle<TALMOEngine::Building> building,
                                           KVBEnums::BuildingPopupContent content)
    : PopupRequest(typeid(BuildingPopupState), false), _building(building), _content(content) {}
