/*
 * Ties each request to the state class that the popup opens with.
 */
#include "game/interface/placement/PlacementPopupRequests.h"

#include "game/interface/placement/BuildConfirmPopupState.h"
#include "game/interface/placement/RoadSelectionPopupState.h"

// `_movingBuilding` stays unset here, which is how IsMoving tells the two kinds apart.
BuildConfirmPopupRequest::BuildConfirmPopupRequest(Engine::Template buildingTemplate, bool instantBuild)
    : PopupRequest(typeid(BuildConfirmPopupState), true), _buildingTemplate(std::move(buildingTemplate)),
      _instantBuild(instantBuild) {}

// `_instantBuild` keeps its default of false, so a move is confirmed through NormalFinish.
BuildConfirmPopupRequest::BuildConfirmPopupRequest(Engine::Object& movingBuilding)
    : PopupRequest(typeid(BuildConfirmPopupState), true), _movingBuilding(movingBuilding) {}

RoadSelectionPopupRequest::RoadSelectionPopupRequest() : PopupRequest(typeid(RoadSelectionPopupState), true) {}
