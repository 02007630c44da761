/*
 * Turns the area of each road type into preferred vehicle counts. OnCreate sorts the templates
 * into registrations, which must exist before the first count, as only registered types receive a
 * share. Later changes to the roads merely request a new count for the next frame, and during a
 * building session even that waits until the session ends.
 */
#include "game/world/traffic/KVBVehicleManager.h"

#include "base/Enum.h"
#include "base/Log.h"
#include "framework/scheduling/Scheduler.h"

using namespace TALMOEngine;
using KVBEnums::RoadType;

void KVBVehicleManager::OnCreate() {
    for (const Engine::Template& vehicleTemplate : _vehicleTemplates)
        if (const auto* vehicle = vehicleTemplate.Get<Vehicle>(); vehicle && vehicle->RequiredRoadType() > 0)
            RegisterVehicle(*vehicle, vehicleTemplate);
}

void KVBVehicleManager::RegisterVehicle(const Vehicle& vehicle, const Engine::Template& vehicleTemplate) {
    // Templates of the same vehicle type and road type share one registration, and so one
    // preferred count between them.
    if (VehicleRegistration* registration = GetRegistration(vehicle.RequiredRoadType(), vehicle.Type()))
        registration->AddTemplate(vehicleTemplate);
    else
        GetStatsForRoadType(vehicle.RequiredRoadType()).RegisterVehicle(vehicle.Type(), {vehicleTemplate});
}

VehicleManager::VehicleRegistration* KVBVehicleManager::GetRegistration(int roadType, VehicleType vehicleType) {
    auto& registrations = GetStatsForRoadType(roadType).Registrations();
    const auto found = std::ranges::find(registrations, vehicleType, &VehicleRegistration::VehicleType);
    return found != registrations.end() ? &*found : nullptr;
}

void KVBVehicleManager::DidBuildRoadAt(GridIndex index, const Road& road) {
    VehicleManager::DidBuildRoadAt(index, road);
    if (!_buildingRoads)
        SetPreferredCountsOnNextFrame();
}

void KVBVehicleManager::WillDestroyRoadAt(GridIndex index, const Road& road) {
    VehicleManager::WillDestroyRoadAt(index, road);
    if (!_buildingRoads)
        SetPreferredCountsOnNextFrame();
}

void KVBVehicleManager::DidFinishBuildingRoads() {
    VehicleManager::DidFinishBuildingRoads();
    _buildingRoads = false;
    SetPreferredCountsOnNextFrame();
}

void KVBVehicleManager::SetPreferredCountsOnNextFrame() {
    if (!std::exchange(_willUpdateCounts, true))
        TALMO::Scheduling::Scheduler::Instance()->ExecuteNextFrame(Bind(this, &KVBVehicleManager::SetPreferredCounts));
}

void KVBVehicleManager::SetPreferredCounts() {
    // Cleared before the counting, so that a request made from now on schedules another count
    // instead of being swallowed.
    _willUpdateCounts = false;
    for (const RoadType kind : {RoadType::None, RoadType::Road, RoadType::Walkway, RoadType::River})
        ShareOutVehicles(kind);
}

void KVBVehicleManager::ShareOutVehicles(RoadType kind) {
    const int roadType = static_cast<int>(kind);
    // Rounded down: 6 cells allow no vehicle, 20 allow 2.
    int budget = GetStatsForRoadType(roadType).Area() / CellsPerVehicle;
    const auto grant = [&](VehicleType vehicleType, int count) {
        // A type without a registration leaves the budget untouched, and its share passes on to
        // the types after it.
        if (VehicleRegistration* registration = GetRegistration(roadType, vehicleType)) {
            registration->SetPreferredCount(count);
            budget -= count;
        }
    };

    for (const VehicleType service : {VehicleType::Ambulance, VehicleType::FireTruck, VehicleType::Police})
        grant(service, budget);
    // Where no service vehicle is registered, 140 cells give a budget of 20, of which 2 are taxis
    // and 18 civilians. A budget of 4 would round to no taxi, so the minimum makes it 1 taxi and 3
    // civilians.
    if (budget > 0)
        grant(VehicleType::Taxi, std::max(budget / VehiclesPerTaxi, 1));
    if (budget > 0)
        grant(VehicleType::Civilian, budget);
    // Something is left over only if this road type has no civilian registration to take the rest.
    if (budget > 0)
        Log::Warning("Unable to fill preferred counts for roadType {}; have {} vehicles leftover.", Enum::NameOf(kind),
                     budget);
}
