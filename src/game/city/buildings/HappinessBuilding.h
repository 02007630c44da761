#pragma once

#include "game/city/buildings/ActivatableBuilding.h"

namespace TALMOEngine {

/// A building that gives happiness: its base value once built, more with each level, and none while it is demolished.
class HappinessBuilding : public ActivatableBuilding {
public:
    using ActivatableBuilding::ActivatableBuilding;

    /// May be negative.
    int BaseHappinessValue() const { return Definition().baseHappinessValue; }
    int Happiness() const { return _currentHappiness; }
    /// What reaching that level adds.
    virtual int UpgradeHappiness(int toLevel) const;

    void OnSerialize(const Save::DictionaryPtr& record) override;
    void OnDeserialize(const Save::Value& record) override;
    void OnConstructionCompleted() override;
    void OnDemolishStarted() override;
    void OnDemolishCancelled() override;
    void OnUpgradeCompleted(double upgradedTime) override;

protected:
    virtual void SetHappiness(int happiness) { _currentHappiness = happiness; }
    /// For what a demolition remembers: a value of 0 takes the key out of the record.
    static void StoreUnlessZero(Save::Dictionary& record, std::string_view key, int value);

private:
    int _currentHappiness = 0;
    int _happinessWhenDemolishStarted = 0;
};

} // namespace TALMOEngine
