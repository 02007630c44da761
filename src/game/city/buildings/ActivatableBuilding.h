#pragma once

#include "game/city/buildings/UpgradableBuilding.h"

namespace TALMOEngine {

/// A building that may stand on its island from the start, and then counts only once it has been activated. That is its
/// upgrade to level 1, which has a price and a time of its own and is not shown as a level.
class ActivatableBuilding : public UpgradableBuilding {
public:
    using UpgradableBuilding::UpgradableBuilding;

    bool Activatable() const { return Definition().activatable; }
    bool Activated() const { return !Activatable() || CurrentLevel() > 0; }
    bool CanActivate() const final { return !Activated(); }
    int ActivationTime() const { return Definition().activationTime; }
    Currencies ActivationCost() const;

    int DisplayLevel() const override { return CurrentLevel() - (Activatable() ? 1 : 0); }
    bool CanUpgrade() const override { return CanActivate() || UpgradableBuilding::CanUpgrade(); }
    int UpgradeTime() const override { return CanActivate() ? ActivationTime() : UpgradableBuilding::UpgradeTime(); }
    Currencies UpgradeCost() const override {
        return CanActivate() ? ActivationCost() : UpgradableBuilding::UpgradeCost();
    }

    void OnDeserialized() override;
    void OnUpgradeStarted() override;
    void OnUpgradeCompleted(double upgradedTime) override;

protected:
    void UpdateLevelIcon() override;

private:
    void UpdateActivateIcon();
};

} // namespace TALMOEngine
