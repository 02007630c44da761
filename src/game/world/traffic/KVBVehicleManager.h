#pragma once

#include "game/world/roads/RoadType.h"
#include "game/world/traffic/VehicleManager.h"

/// Decides how much traffic an island has: a vehicle for every few cells of way, counted when the road tool is closed.
class KVBVehicleManager final : public TALMOEngine::VehicleManager {
public:
    using VehicleType = TALMOEngine::Vehicle::VehicleType;

    static constexpr int CellsPerVehicle = 7;
    static constexpr int VehiclesPerTaxi = 8;

    KVBVehicleManager(Handle<TALMOEngine::IsometricGrid> grid, std::vector<Engine::Template> vehicleTemplates)
        : VehicleManager(grid), _vehicleTemplates(std::move(vehicleTemplates)) {}

    void RegisterVehicle(const TALMOEngine::Vehicle& vehicle, const Engine::Template& vehicleTemplate);
    /// Null when there is none.
    VehicleRegistration* GetRegistration(int roadType, VehicleType vehicleType);

    /// However often it is asked, it counts once.
    void SetPreferredCountsOnNextFrame();
    void SetPreferredCounts();

    void WillBeginBuildingRoads(int /*type*/) override { _buildingRoads = true; }
    void DidBuildRoadAt(TALMOEngine::GridIndex index, const TALMOEngine::Road& road) override;
    void WillDestroyRoadAt(TALMOEngine::GridIndex index, const TALMOEngine::Road& road) override;
    void DidFinishBuildingRoads() override;

private:
    void OnCreate() override;
    void OnStart() override { SetPreferredCountsOnNextFrame(); }

    void ShareOutVehicles(KVBEnums::RoadType kind);

    std::vector<Engine::Template> _vehicleTemplates;
    bool _buildingRoads = false;
    bool _willUpdateCounts = false;
};
