/*
 * Keeps a shop's jobs and staff, and passes every later change on to the island's sums as a
 * difference. After construction the two setters are the way to change either number, or those
 * sums would drift from the buildings. A routine waits, takes one growth step and waits again, for
 * a time that depends on whether the step changed anything. A demolition stops it and puts the
 * jobs aside, and a cancel brings the jobs back and lets the routine hire anew.
 */
#include "game/city/commerce/EmployeesBehaviour.h"

#include "game/city/buildings/Growth.h"
#include "game/city/buildings/KVBBuilding.h"
#include "game/economy/KVBGameState.h"
#include "game/economy/KVBIslandState.h"
#include "game/world/icons/GridTileIconManager.h"

namespace KVBFestivalSystem {
namespace {

constexpr std::string_view EmployeesKey = "employees";
constexpr std::string_view MaxEmployeesKey = "maxEmployees";
constexpr std::string_view MaxEmployeesWhenDemolishStartedKey = "maxEmployeesWhenDemolishStarted";

} // namespace

// Fills the fields directly, because the setters would count the same jobs and staff a second
// time.
EmployeesBehaviour::EmployeesBehaviour(KVBBuilding& building, const KVB::StorageDictionary& storage)
    : _building(building), _currentEmployees(storage.Get(EmployeesKey, 0)),
      _currentMaxEmployees(storage.Get(MaxEmployeesKey, 0)),
      _maxEmployeesWhenDemolishStarted(storage.Get(MaxEmployeesWhenDemolishStartedKey, 0)) {}

EmployeesBehaviour::EmployeesBehaviour(KVBBuilding& building) : _building(building) {
    SetMaxEmployees(building.Definition().maxEmployeesBaseValue);
}

KVB::StorageDictionary EmployeesBehaviour::Serialize() {
    KVB::StorageDictionary storage;
    storage.Set(EmployeesKey, _currentEmployees);
    storage.Set(MaxEmployeesKey, _currentMaxEmployees);
    storage.Set(MaxEmployeesWhenDemolishStartedKey, _maxEmployeesWhenDemolishStarted);
    return storage;
}

bool EmployeesBehaviour::ShowsDemolitionBegun(const KVB::StorageDictionary& record) {
    return record.TryGet<int>(MaxEmployeesWhenDemolishStartedKey).value_or(0) > 0;
}

int EmployeesBehaviour::CalcUpgradeJobs(int targetLevel) const {
    const int baseJobs = _building.Definition().maxEmployeesBaseValue;
    if (_building.CanActivate() && targetLevel == 1)
        return baseJobs;
    // If the target level has 24 jobs and the shop has 20, the result is 4.
    return _building.MaximumLevel() == 0 ? 0 : Growth::AtLevel(baseJobs, targetLevel, 10) - _currentMaxEmployees;
}

void EmployeesBehaviour::UpgradeJobs() {
    SetMaxEmployees(_currentMaxEmployees + CalcUpgradeJobs(_building.CurrentLevel()));
}

void EmployeesBehaviour::StartEmployeesRoutine() {
    // SetEmployees updates the icon only on a change, so a shop that starts without staff needs
    // this to show it.
    UpdateIcon();
    _employeesBehaviourRoutine.Start(EmployeesRoutine(), _building.Owner());
}

void EmployeesBehaviour::StartDemolishing() {
    StopEmployeesRoutine();
    // Adds instead of assigning: a second call finds 0 jobs and so keeps the number put aside. It
    // must come before the jobs are cleared.
    _maxEmployeesWhenDemolishStarted += _currentMaxEmployees;
    SetEmployees(0);
    SetMaxEmployees(0);
}

void EmployeesBehaviour::StopDemolishing() {
    // Emptying the number also makes later records show no demolition. The staff does not return
    // with the jobs.
    SetMaxEmployees(std::exchange(_maxEmployeesWhenDemolishStarted, 0));
    StartEmployeesRoutine();
}

void EmployeesBehaviour::SetEmployees(int employees) {
    // From 5 to 3 the difference is -2. The field has its new value before the event goes out.
    const int difference = employees - std::exchange(_currentEmployees, employees);
    if (difference == 0)
        return;
    _building.IslandState().AddEmployees(difference);
    UpdateIcon();
    EmployeesChangedEvent(difference);
}

void EmployeesBehaviour::SetMaxEmployees(int maxEmployees) {
    _building.IslandState().AddJobs(maxEmployees - std::exchange(_currentMaxEmployees, maxEmployees));
}

Routine EmployeesBehaviour::EmployeesRoutine() {
    // The first step comes after a wait, with the wait time that follows a change.
    for (bool hasChanged = true;; hasChanged = UpdateEmployees())
        co_yield GameRoutine::After(Growth::WaitTime(hasChanged));
}

bool EmployeesBehaviour::UpdateEmployees() {
    const int before = _currentEmployees;
    // 120 people and 100 employees leave 20 out of work; a negative number means too few people.
    const int outOfWork = _building.IslandState().AvailablePopulation() - KVBGameState::Instance()->GlobalEmployees();
    SetEmployees(Growth::Step(before, _currentMaxEmployees, !_building.LacksRoad(), outOfWork));
    return _currentEmployees != before;
}

void EmployeesBehaviour::UpdateIcon() {
    if (_currentEmployees > 0)
        _building.Icons().RemoveIcon(KVBEnums::GridTileIconType::NoEmployees);
    else
        _building.Icons().SetButtonIcon(KVBEnums::GridTileIconType::NoEmployees,
                                        Bind(this, [this] { IconClickedEvent(); }));
}

} // namespace KVBFestivalSystem
