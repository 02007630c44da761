#pragma once

#include "game/city/buildings/KVBBuilding.h"
#include "game/city/commerce/CommercialProfitBehaviour.h"
#include "game/city/commerce/EmployeesBehaviour.h"
#include "game/festival/currencies/FestivalCurrency.h"

namespace KVBFestivalSystem {

class Festival;
class FestivalCommercialConversion;
class FestivalDirector;
class FestivalPhase;

/// A shop, factory or office. Once built, or activated, it has one behaviour for its staff and one for its profit.
class CommercialFestivalBuilding : public KVBBuilding {
public:
    static constexpr std::string_view IsConvertedForFestivalKey = "IsConvertedForFestival";

    using KVBBuilding::KVBBuilding;
    ~CommercialFestivalBuilding() override;

    // A festival's conversion activity can turn the shop into a producer of festival currency while its phase lasts.

    bool IsConvertedForFestival() const { return _isConvertedForFestival; }
    /// Of the running festival's phase, for this building's name; null without one.
    std::shared_ptr<FestivalCommercialConversion> GetFestivalActivity() const;
    const std::shared_ptr<FestivalCommercialConversion>& FestivalActivity() const { return _festivalActivity; }
    bool CanConvertToFestivalBuilding() const;
    /// `missing` is what the wallet lacks of the conversion's cost; nothing without a festival.
    bool CanSpendToConvertToFestivalBuiding(std::optional<FestivalCurrency>& missing) const;
    /// False only when the wallet cannot pay; a building that does not qualify is left, with a warning.
    bool ConvertToFestivalBuilding();
    void EvaluateFestivalActivity();
    void UpdateFestivalActivityIcon();
    void OnFestivalCommercialConversionIconClicked();
    void OnFestivalProductionBoostIconClicked();
    bool ShowsConversionIcon() const { return _showsConversionIcon; }

    bool IsUnlocked() const override;
    void SetInDemolishingState(int spot) override;
    void OnGridTileStatusChanged(TALMOEngine::GridTile::Status oldStatus) override;
    void OnRecordUnreadable() override;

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
    bool CanUpgrade() const override {
        return !_isConvertedForFestival && !AwaitsItsLand() && KVBBuilding::CanUpgrade();
    }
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
    /// Whether the city's profit per hour counts the building that `record`, a dictionary, describes.
    bool IsCountedInCityProfit(const Save::Value& record) const;
    void CreateNewBehaviours();
    /// Without the profit behaviour when the building is converted: the festival system decides which it gets.
    void SetUpBehaviours(std::unique_ptr<EmployeesBehaviour> employees, const KVB::StorageDictionary& storage);
    void SetUpCommercialProfitBehaviour(const KVB::StorageDictionary& storage);
    void SetUpFestivalProfitBehaviour(const KVB::StorageDictionary& storage);
    void WireProfitBehaviour();
    void StartProfitWhenNormal();

    void JoinFestivalSystem();
    void OnFestivalSystemManagerHasDeserialized();
    void ReturnToCommercialProduction();
    void ReleaseConversionIcon(bool silent);
    void DropFestivalLinks();
    /// What the building made in cash before it was converted, which the city's profit still counts.
    Currencies ProfitPerHourBeforeConversion() const;
    /// Starts whichever of the two should be running and is not.
    void ResumeBehaviours();

    KVB::StorageDictionary _storage;
    bool _isConvertedForFestival = false;
    bool _showsConversionIcon = false;
    std::shared_ptr<FestivalCommercialConversion> _festivalActivity;
    Handle<FestivalDirector> _festivalDirector;
    Subscription _managerSubscription;
    Subscription _iconCountSubscription;
    std::vector<Subscription> _directorSubscriptions;
    std::unique_ptr<EmployeesBehaviour> _employeesBehaviour;
    std::unique_ptr<ProfitBehaviourBase> _profitBehaviour;
    /// What the city's profit per hour counts of the building while its record cannot be read.
    Currencies _unreadableProfitPerHour;
};

} // namespace KVBFestivalSystem
