#pragma once

#include "base/Event.h"
#include "framework/storage/StorageDictionary.h"
#include "game/city/buildings/GameRoutine.h"

class KVBBuilding;

namespace KVBFestivalSystem {

/// A shop's jobs and staff. It hires one at a time while people are out of work, and lets go while there are too few
/// people or no road.
class EmployeesBehaviour final : public Tracked, public KVB::ICanSerialize {
public:
    /// From the building's record, which the island's sums include already.
    EmployeesBehaviour(KVBBuilding& building, const KVB::StorageDictionary& storage);
    /// For a building that has just been finished: adds its jobs to the island.
    explicit EmployeesBehaviour(KVBBuilding& building);

    int Employees() const { return _currentEmployees; }
    int MaxEmployees() const { return _currentMaxEmployees; }
    /// The jobs that reaching that level adds.
    int CalcUpgradeJobs(int targetLevel) const;
    /// To those of the building's present level.
    void UpgradeJobs();

    bool IsHiring() const { return static_cast<bool>(_employeesBehaviourRoutine); }
    void StartEmployeesRoutine();
    void StopEmployeesRoutine() { _employeesBehaviourRoutine.Stop(); }
    void StartDemolishing();
    void StopDemolishing();

    KVB::StorageDictionary Serialize() override;
    /// Whether a building's record shows a demolition that has begun: that keeps the jobs it took, to give them back on
    /// a cancel. The time of a demolition, by contrast, stays in a record after a cancel.
    static bool ShowsDemolitionBegun(const KVB::StorageDictionary& record);

    /// With the difference.
    Event<int> EmployeesChangedEvent;
    Event<> IconClickedEvent;

private:
    void SetEmployees(int employees);
    void SetMaxEmployees(int maxEmployees);
    Routine EmployeesRoutine();
    /// Whether anybody came or went.
    bool UpdateEmployees();
    void UpdateIcon();

    KVBBuilding& _building;
    int _currentEmployees = 0;
    int _currentMaxEmployees = 0;
    int _maxEmployeesWhenDemolishStarted = 0;
    GameRoutine _employeesBehaviourRoutine;
};

} // namespace KVBFestivalSystem
