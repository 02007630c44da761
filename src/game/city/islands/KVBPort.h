#pragma once

#include "game/city/commerce/CommercialFestivalBuilding.h"

class PathFollowingVehicle;

/// A shop whose round is the trip of its fishing boat: the profit is ready when that is back at the dock.
class KVBPort final : public KVBFestivalSystem::CommercialFestivalBuilding {
public:
    using CommercialFestivalBuilding::CommercialFestivalBuilding;

    bool HasTimeLeft() const override { return !_docked; }
    LocalizedString ProfitTimeLeftString() const override;

    void OnDeserialized() override;
    void OnUpgradeStarted() override;
    void OnUpgradeCompleted(double upgradedTime) override;

private:
    void OnDestroy() override;
    std::unique_ptr<KVBFestivalSystem::CommercialProfitBehaviour>
    CreateProfitBehaviour(KVBFestivalSystem::ProfitBehaviourBase::Dependencies dependencies,
                          const KVB::StorageDictionary& storage) override;
    void OnEmployeesChanged(int difference) override;
    void OnProfitCollected() override;

    /// In place of the one that it has, if any.
    void MoorNewBoat();
    void TryToLaunch();
    void ResetBoat();
    void OnTargetReached(PathFollowingVehicle& boat);

    Handle<PathFollowingVehicle> _vehicle;
    bool _docked = true;
    /// The boat has come back, and must turn about before it leaves again.
    bool _facesTheShore = false;
};
