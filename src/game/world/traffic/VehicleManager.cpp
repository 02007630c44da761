/*
 * Keeps a road cell count for each road type and brings the vehicles on that type to the numbers
 * their registrations ask for. Changed counts, stuck vehicles and the end of road building merely
 * set a flag, which the late update turns into one refresh. A refresh goes through the road types
 * in turn, destroys surplus vehicles first, then spawns what is missing on random roads that are
 * no dead ends. Stats and registrations live in lists, so the pointers and references between them
 * stay valid as more are added.
 */
#include "game/world/traffic/VehicleManager.h"

#include "game/world/grid/IsometricGrid.h"
#include "game/world/roads/Road.h"
#include "packages/query/RandomSelection.h"

namespace TALMOEngine {

int VehicleManager::VehicleRegistration::RoadType() const {
    return _stats->Type();
}

// A negative count is kept as 0, so the next refresh removes the registration's vehicles.
void VehicleManager::VehicleRegistration::SetPreferredCount(int count) {
    if (std::exchange(_preferredCount, std::max(0, count)) != count)
        _stats->Owner().SetNeedsRefresh();
}

void VehicleManager::RoadStats::UnregisterVehicle(const VehicleRegistration& registration) {
    // Matched by address, as two registrations may share a type and templates.
    _registrations.remove_if([&](const VehicleRegistration& other) { return &other == &registration; });
}

VehicleManager::RoadStats& VehicleManager::GetStatsForRoadType(int type) {
    const auto found = std::ranges::find(_stats, type, &RoadStats::Type);
    return found != _stats.end() ? *found : _stats.emplace_back(*this, type);
}

void VehicleManager::DidBuildRoadAt(GridIndex /*index*/, const Road& road) {
    RoadStats& stats = GetStatsForRoadType(road.Type());
    stats.SetArea(stats.Area() + 1);
}

void VehicleManager::WillDestroyRoadAt(GridIndex /*index*/, const Road& road) {
    RoadStats& stats = GetStatsForRoadType(road.Type());
    stats.SetArea(stats.Area() - 1);
}

void VehicleManager::VehicleStuck(Vehicle& vehicle) {
    if (!vehicle.IsStuck())
        return;
    // Spawn places a vehicle with its registration's road type, so the same type leads back to the
    // list that holds it. It must leave that list, or it would still count towards the preferred
    // number and no replacement would come.
    for (VehicleRegistration& registration : GetStatsForRoadType(vehicle.RoadType()).Registrations())
        std::erase(registration._instances, &vehicle);
    vehicle.Owner().Destroy();
    SetNeedsRefresh();
}

void VehicleManager::RefreshVehiclesIfNeeded() {
    // An island that is still being loaded has only some of its roads, and the traffic would crowd onto those.
    if (_grid && _grid->IsLoading())
        return;
    // The flag is cleared before the work, so a request made during the refresh is kept for the
    // next frame. The return above leaves it set while the island loads.
    if (std::exchange(_needsRefresh, false))
        RefreshVehicles();
}

void VehicleManager::RefreshVehicles() {
    if (!_grid)
        return;
    for (RoadStats& stats : _stats) {
        for (VehicleRegistration& registration : stats.Registrations())
            while (std::ssize(registration._instances) > registration._preferredCount)
                if (const Handle<Vehicle> surplus = OrvaneLinq::PopLast(registration._instances))
                    surplus->Owner().Destroy();
        Fill(stats);
    }
}

void VehicleManager::Fill(RoadStats& stats) {
    // The tiles are searched only once a vehicle is missing. The registrations then share the
    // list, so a dead end found for one is not tried again for the next.
    std::optional<std::vector<Road*>> roads;
    for (VehicleRegistration& registration : stats.Registrations()) {
        while (std::ssize(registration._instances) < registration._preferredCount) {
            if (!roads)
                roads = FindRoadsOfType(stats.Type());
            const Road* road = FindRandomAvailableRoad(*roads);
            // No usable road is left for this type, so the remaining registrations could not be
            // served either.
            if (!road)
                return;
            // Only this registration failed, and the others may still have usable templates.
            // Without the break, a registration with no templates would loop forever.
            if (!Spawn(registration, *road))
                break;
        }
    }
}

bool VehicleManager::Spawn(VehicleRegistration& registration, const Road& road) {
    const Engine::Template chosen = OrvaneLinq::PickRandom(registration.Templates());
    if (!chosen || !chosen.Get<Vehicle>()) {
        Log::Error("Failed to instantiate a vehicle for kind {} on road type {} because {}.",
                   static_cast<int>(registration.VehicleType()), registration.RoadType(),
                   chosen ? "template " + chosen.Name() + " is not a Vehicle" : "it has no templates");
        return false;
    }
    auto& vehicle = chosen.Instantiate<Vehicle>(&_grid->Owner());
    // Listed before it is placed, so that VehicleStuck could find it even if called from within
    // SpawnAt.
    registration._instances.emplace_back(vehicle);
    vehicle.SpawnAt(road.Tile().Index(), registration.RoadType());
    return true;
}

std::vector<Road*> VehicleManager::FindRoadsOfType(int type) const {
    std::vector<Road*> roads;
    for (const Handle<GridTile>& tile : _grid->Tiles())
        if (auto* road = tile->Owner().Get<Road>(); road && road->Type() == type)
            roads.push_back(road);
    return roads;
}

Road* VehicleManager::FindRandomAvailableRoad(std::vector<Road*>& roads) const {
    while (Road* road = OrvaneLinq::PickRandom(roads)) {
        const auto continues = [&](Direction direction) {
            return Road::RoadExists(*_grid, ApplyDirection(road->Tile().Index(), direction), road->Type());
        };
        // A cell between two roads of its type counts 2 and is taken. The tip of a road counts 1
        // and a lone cell 0, so they are struck off, and the shrinking list ends the loop.
        if (OrvaneLinq::Count(AllDirections, continues) > 1)
            return road;
        std::erase(roads, road);
    }
    return nullptr;
}

} // namespace TALMOEngine
