#pragma once

#include "game/city/buildings/KVBBuilding.h"

/// A home. People move in one at a time while there is happiness to spare, and out while there is too little or no
/// road.
class KVBResidentialBuilding final : public KVBBuilding {
public:
    using KVBBuilding::KVBBuilding;

    int People() const { return _currentPeople; }
    int MaxPeople() const { return _currentMaxPeople; }
    int MaxPeopleBaseValue() const { return Definition().maxPeopleBaseValue; }
    /// The room that reaching that level adds.
    int UpgradePeople(int toLevel) const;

    Currencies PurchasePrice() const override;
    Currencies UpgradeCost() const override;
    std::vector<KVBEnums::BuildingProperty> ShownProperties() const override;
    LocalizedString InfoText() const override;
    void CancelDemolishment() override;

    void OnSerialize(const Save::DictionaryPtr& record) override;
    void OnDeserialize(const Save::Value& record) override;
    void OnDeserialized() override;
    void OnConstructionCompleted() override;
    void OnDemolishStarted() override;
    void OnDemolishCancelled() override;
    void OnUpgradeCompleted(double upgradedTime) override;

private:
    void OnDestroy() override;

    void SetPeople(int people);
    void SetMaxPeople(int maxPeople);
    void StartResidents() { _residentialBehaviourRoutine.Start(ResidentialBehaviour(), Owner()); }
    Routine ResidentialBehaviour();
    /// Whether anybody came or went.
    bool UpdatePeople();

    int _currentPeople = 0;
    int _currentMaxPeople = 0;
    int _maxPeopleWhenDemolishStarted = 0;
    GameRoutine _residentialBehaviourRoutine;
};
