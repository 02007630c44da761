#pragma once

#include "game/city/buildings/KVBBuilding.h"
#include "game/city/commerce/CommercialProfitBehaviour.h"
#include "game/city/commerce/EmployeesBehaviour.h"

namespace KVBFestivalSystem {

/// A shop, factory or office. Once built, or activated, it has one behaviour for its staff and one for its profit.
class CommercialFestivalBuilding : public KVBBuilding {
public:
    using KVBBuilding::KVBBuilding;

    // TODO(festival): the conversion, its record key "IsConvertedForFestival", and its part in IsUnlocked, CanUpgrade,
    // ReasonWhyCantUpgrade, ProfitTime, ProfitPerHour and ShownProperties

    /// These are 0, or empty, until it has its behaviours.
    int Employees() const { return _employeesBehaviour ? _employeesBehaviour->Employees() : 0; }
    int MaxEmployees() const { return _employeesBehaviour ? _employeesBehaviour->MaxEmployees() : 0; }
    int CalcUpgradeJobs(int targetLevel) const {
        return _employeesBehaviour ? _employeesBehaviour->CalcUpgradeJobs(targetLevel) : 0;
    }
    Currencies ProfitPerHour() const;
    int ProfitTimeLeft() const { return _profitBehaviour ? _profitBehaviour->ProfitTimeLeft() : 0; }
    virtual bool HasTimeLeft() const { return _profitBehaviour && _profitBehaviour->HasTimeLeft(); }
    virtual LocalizedString ProfitTimeLeftString() const;
    /// Null unless it has one of that kind.
    template <class Kind>
    Kind* GetProfitBehaviour() const {
        return dynamic_cast<Kind*>(_profitBehaviour.get());
    }

    int MaxEmployeesBaseValue() const { return Definition().maxEmployeesBaseValue; }
    Currencies BaseProfitCurrencies() const;
    int ProfitTime() const { return Definition().profitTime; }

    Currencies PurchasePrice() const override;
    bool CanUpgrade() const override { return !AwaitsItsLand() && KVBBuilding::CanUpgrade(); }
    LocalizedString ReasonWhyCantUpgrade() const override;
    int UpgradeTime() const override;
    Currencies UpgradeCost() const override;
    std::vector<KVBEnums::BuildingProperty> ShownProperties() const override;
    double InfoRefreshRate() const override;
    void CancelDemolishment() override;

    void OnSerialize(const Save::DictionaryPtr& record) override;
    void OnDeserialize(const Save::Value& record) override;
    void OnDeserialized() override;
    void OnConstructionCompleted() override;
    void OnDemolishStarted() override;
    void OnDemolishCancelled() override;
    void OnUpgradeStarted() override;
    void OnUpgradeCompleted(double upgradedTime) override;

protected:
    void OnDestroy() override;

    /// `storage` is empty for a new building.
    virtual std::unique_ptr<CommercialProfitBehaviour>
    CreateProfitBehaviour(ProfitBehaviourBase::Dependencies dependencies, const KVB::StorageDictionary& storage);
    virtual void OnEmployeesChanged(int /*difference*/) { SaveRecord(); }
    virtual void OnProfitCollected() { SaveRecord(); }

private:
    bool AwaitsItsLand() const { return CanActivate() && IsLandLocked(Tile().Index()); }
    void CreateNewBehaviours();
    void SetUpBehaviours(std::unique_ptr<EmployeesBehaviour> employees, const KVB::StorageDictionary& storage);
    /// Starts whichever of the two should be running and is not.
    void ResumeBehaviours();

    KVB::StorageDictionary _storage;
    std::unique_ptr<EmployeesBehaviour> _employeesBehaviour;
    std::unique_ptr<ProfitBehaviourBase> _profitBehaviour;
};

} // namespace KVBFestivalSystem
