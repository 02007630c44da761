#pragma once

#include "engine/scene/Template.h"
#include "game/world/traffic/Vehicle.h"

#include <list>

namespace TALMOEngine {

class Road;

/// Keeps as many vehicles of each kind on an island's ways as are asked for, spawning and removing them late in a
/// frame.
class VehicleManager : public Engine::Component {
public:
    class RoadStats;

    /// The vehicles of one kind on one kind of way.
    class VehicleRegistration {
    public:
        VehicleRegistration(RoadStats& stats, Vehicle::VehicleType vehicleType, std::vector<Engine::Template> templates)
            : _stats(&stats), _vehicleType(vehicleType), _templates(std::move(templates)) {}

        RoadStats& Stats() const { return *_stats; }
        int RoadType() const;
        Vehicle::VehicleType VehicleType() const { return _vehicleType; }
        const std::vector<Engine::Template>& Templates() const { return _templates; }
        void AddTemplate(Engine::Template vehicle) { _templates.push_back(std::move(vehicle)); }
        const std::vector<Handle<Vehicle>>& Instances() const { return _instances; }
        int PreferredCount() const { return _preferredCount; }
        void SetPreferredCount(int count);

    private:
        friend VehicleManager;

        RoadStats* _stats;
        Vehicle::VehicleType _vehicleType;
        std::vector<Engine::Template> _templates;
        std::vector<Handle<Vehicle>> _instances;
        int _preferredCount = 0;
    };

    /// What there is of one kind of way.
    class RoadStats {
    public:
        RoadStats(VehicleManager& owner, int type) : _owner(&owner), _type(type) {}

        VehicleManager& Owner() const { return *_owner; }
        int Type() const { return _type; }
        /// In cells, crossings apart.
        int Area() const { return _area; }
        void SetArea(int area) { _area = area; }

        std::list<VehicleRegistration>& Registrations() { return _registrations; }
        VehicleRegistration& RegisterVehicle(Vehicle::VehicleType vehicleType,
                                             std::vector<Engine::Template> templates) {
            return _registrations.emplace_back(*this, vehicleType, std::move(templates));
        }
        void UnregisterVehicle(const VehicleRegistration& registration);

    private:
        VehicleManager* _owner;
        int _type;
        int _area = 0;
        std::list<VehicleRegistration> _registrations;
    };

    explicit VehicleManager(Handle<IsometricGrid> grid) : _grid(grid) {}

    RoadStats& GetStatsForRoadType(int type);

    /// With the kind that is drawn, or -1 for removal.
    virtual void WillBeginBuildingRoads(int /*type*/) {}
    virtual void DidBuildRoadAt(GridIndex index, const Road& road);
    virtual void WillDestroyRoadAt(GridIndex index, const Road& road);
    virtual void DidFinishBuildingRoads() { SetNeedsRefresh(); }
    /// Takes it away, to be replaced by the next refresh.
    void VehicleStuck(Vehicle& vehicle);

    void SetNeedsRefresh() { _needsRefresh = true; }
    void RefreshVehiclesIfNeeded();
    void RefreshVehicles();

    /// The pieces of exactly that kind.
    std::vector<Road*> FindRoadsOfType(int type) const;
    /// One that is no dead end, or null. Those that turn out to be are taken off the list.
    Road* FindRandomAvailableRoad(std::vector<Road*>& roads) const;

private:
    void OnLateUpdate() override { RefreshVehiclesIfNeeded(); }

    void Fill(RoadStats& stats);
    bool Spawn(VehicleRegistration& registration, const Road& road);

    Handle<IsometricGrid> _grid;
    /// In the order of their first use.
    std::list<RoadStats> _stats;
    bool _needsRefresh = false;
};

} // namespace TALMOEngine
