/*
 * Ties a shop's profit to the trip of a boat. The boat leaves when it is docked and there are
 * employees, and its return docks it again, which the profit behaviour notices by polling.
 * Collecting the profit sends it out once more. Losing the last employee or starting an upgrade
 * replaces a boat at sea with a new one at the dock. The docked flag is the shared state: the
 * launch, the time left and the displayed text all depend on it.
 */
#include "game/city/islands/KVBPort.h"

#include "framework/localization/Localization.h"
#include "game/city/islands/SiteRoute.h"
#include "game/world/traffic/PathFollowingVehicle.h"

namespace KVBFestivalSystem {
namespace {

/// Waits for the boat in place of the clock.
class PortProfitBehaviour final : public CommercialProfitBehaviour {
public:
    // Keeps a reference to the port, which must therefore outlive it.
    PortProfitBehaviour(Dependencies dependencies, const KVB::StorageDictionary& storage, const KVBPort& port)
        : CommercialProfitBehaviour(dependencies, storage), _port(port) {}

private:
    Routine WaitForProfit() override {
        // It sleeps first, since a boat that is about to leave is still docked.
        do
            co_yield GameRoutine::After(0.5);
        while (_port.HasTimeLeft() || _port.Employees() == 0);
    }

    const KVBPort& _port;
};

} // namespace
} // namespace KVBFestivalSystem

using namespace KVBFestivalSystem;

/// South, which is out to sea.
static constexpr int StartVehicleSpriteIndex = 2;

std::unique_ptr<CommercialProfitBehaviour>
KVBPort::CreateProfitBehaviour(ProfitBehaviourBase::Dependencies dependencies, const KVB::StorageDictionary& storage) {
    return std::make_unique<PortProfitBehaviour>(dependencies, storage, *this);
}

// A docked boat shows a time of zero, because a trip has no known length to count down.
LocalizedString KVBPort::ProfitTimeLeftString() const {
    return _docked ? Localization::TimeSpan(TimeSpan()) : Localization::Key("port_wait_for_boat");
}

void KVBPort::OnDeserialized() {
    CommercialFestivalBuilding::OnDeserialized();
    // The trip itself is not restored: each load begins with a fresh boat at the dock.
    MoorNewBoat();
    // An upgrade keeps the boat in, as it did before the load.
    if (!IsUpgrading())
        TryToLaunch();
}

void KVBPort::OnUpgradeStarted() {
    CommercialFestivalBuilding::OnUpgradeStarted();
    ResetBoat();
}

void KVBPort::OnUpgradeCompleted(double upgradedTime) {
    TryToLaunch();
    CommercialFestivalBuilding::OnUpgradeCompleted(upgradedTime);
}

// A rise equal to the new total means that nobody worked here before. Going from 0 to 2 gives 2 ==
// 2 and launches; going from 2 to 3 gives 1 against 3 and does nothing. Going from 3 to 0 calls
// the boat back.
void KVBPort::OnEmployeesChanged(int difference) {
    CommercialFestivalBuilding::OnEmployeesChanged(difference);
    if (difference > 0 && difference == Employees())
        TryToLaunch();
    else if (difference < 0 && Employees() == 0)
        ResetBoat();
}

void KVBPort::OnProfitCollected() {
    CommercialFestivalBuilding::OnProfitCollected();
    TryToLaunch();
}

// The boat has an object of its own and would otherwise stay behind on the map.
void KVBPort::OnDestroy() {
    CommercialFestivalBuilding::OnDestroy();
    if (_vehicle)
        _vehicle->Owner().Destroy();
}

void KVBPort::MoorNewBoat() {
    if (_vehicle) {
        _vehicle->StopTravelling();
        _vehicle->Owner().Destroy();
    }
    // Set before the spawn can fail. A port without a boat then counts as docked for good, so its
    // profit waits only for employees.
    _docked = true;
    _facesTheShore = false;
    _vehicle = SiteRoute::SpawnVehicle(*this);
    if (!_vehicle)
        return Log::Warning("{} has no boat.", CachedName());
    _vehicle->SetSpriteIndex(StartVehicleSpriteIndex);
    _vehicle->StopTravelling();
    _vehicle->OnTargetReachedEvent += Bind(this, &KVBPort::OnTargetReached);
}

// May be called at any event that could free the boat, since it does nothing while a condition is
// unmet. Only a boat that has returned is turned about, and the exchange makes sure that this
// happens once per return.
void KVBPort::TryToLaunch() {
    if (!_vehicle || !_docked || Employees() == 0)
        return;
    if (std::exchange(_facesTheShore, false))
        _vehicle->ReverseTravelDirection();
    _vehicle->StartTravelling();
    _docked = false;
}

void KVBPort::ResetBoat() {
    if (!_docked)
        MoorNewBoat();
}

// Reaching a target on the way out does not end the round; only one reached on the way back does.
void KVBPort::OnTargetReached(PathFollowingVehicle& boat) {
    if (!boat.IsLeavingMap())
        _docked = _facesTheShore = true;
}
