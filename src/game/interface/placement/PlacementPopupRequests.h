#pragma once

#include "engine/scene/Template.h"
#include "game/interface/popups/PopupRequest.h"

// The requests for the two bars that are open while the player works on the grid.

/// Has the player choose a building's place.
class BuildConfirmPopupRequest final : public PopupRequest {
public:
    /// For a new building, which is paid for when its place is confirmed.
    BuildConfirmPopupRequest(Engine::Template buildingTemplate, bool instantBuild);
    /// For moving one that stands on the island.
    explicit BuildConfirmPopupRequest(Engine::Object& movingBuilding);

    bool IsValid() const override { return !_movingBuilding.IsDestroyed(); }

    bool IsMoving() const { return _movingBuilding.WasSet(); }
    bool InstantBuild() const { return _instantBuild; }
    /// Null when moving.
    const Engine::Template& BuildingTemplate() const { return _buildingTemplate; }
    /// The building that moves, or the template's prototype.
    Engine::Object& BuildingObject() const { return IsMoving() ? *_movingBuilding : _buildingTemplate.Prototype(); }

private:
    Engine::Template _buildingTemplate;
    Handle<Engine::Object> _movingBuilding;
    bool _instantBuild = false;
};

class RoadSelectionPopupRequest final : public PopupRequest {
public:
    RoadSelectionPopupRequest();
};
