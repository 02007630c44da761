#include "game/city/commerce/CommercialFestivalBuilding.h"

#include "framework/localization/Localization.h"
#include "game/economy/KVBGameStats.h"
#include "game/online/KVBWebService.h"
#include "game/world/templates/TileTemplates.h"

namespace KVBFestivalSystem {

using TALMOEngine::Currencies;

Currencies CommercialFestivalBuilding::ProfitPerHour() const {
    const auto* profit = GetProfitBehaviour<CommercialProfitBehaviour>();
    return profit ? profit->ProfitPerHour() : Currencies();
}

LocalizedString CommercialFestivalBuilding::ProfitTimeLeftString() const {
    return Localization::TimeSpan(TimeSpan::FromSeconds(ProfitTimeLeft()));
}

Currencies CommercialFestivalBuilding::BaseProfitCurrencies() const {
    return TileTemplates::ToCurrencies(Definition().baseProfitCurrencies);
}

Currencies CommercialFestivalBuilding::PurchasePrice() const {
    const Multipliers& factors = KVBWebService::Instance()->Multipliers();
    return PurchasePriceTimes(factors.CommercialBuildingCostCashMultiplier,
                              factors.CommercialBuildingCostGoldMultiplier);
}

LocalizedString CommercialFestivalBuilding::ReasonWhyCantUpgrade() const {
    return AwaitsItsLand() ? StepsToComplete("buy_expansion_first") : KVBBuilding::ReasonWhyCantUpgrade();
}

int CommercialFestivalBuilding::UpgradeTime() const {
    return UpgradeTimeBy(
        {100, 25, 33, 43, 56, 73, 95, 124, 161, 209, 272, 354, 460, 598, 777, 1010, 1313, 1707, 2219, 2885, 3751});
}

Currencies CommercialFestivalBuilding::UpgradeCost() const {
    return UpgradeCostBy(
        {100, 30, 38, 48, 60, 75, 94, 118, 148, 185, 231, 277, 346, 433, 541, 676, 845, 1056, 1320, 1650, 2063});
}

std::vector<KVBEnums::BuildingProperty> CommercialFestivalBuilding::ShownProperties() const {
    using Property = KVBEnums::BuildingProperty;
    std::vector<Property> properties = KVBBuilding::ShownProperties();
    properties.push_back(Property::Profit);
    if (IsConstructed())
        properties.push_back(Property::ProfitXp);
    properties.push_back(Property::Employees);
    properties.push_back(Property::TimeUntilProfit);
    return properties;
}

double CommercialFestivalBuilding::InfoRefreshRate() const {
    const bool isProducing =
        _profitBehaviour && State() == BuildingState::Normal && !IsUpgrading() && !LacksRoad() && HasTimeLeft();
    return isProducing ? _profitBehaviour->InfoRefreshRate() : KVBBuilding::InfoRefreshRate();
}

std::unique_ptr<CommercialProfitBehaviour>
CommercialFestivalBuilding::CreateProfitBehaviour(ProfitBehaviourBase::Dependencies dependencies,
                                                  const KVB::StorageDictionary& storage) {
    return std::make_unique<CommercialProfitBehaviour>(dependencies, storage);
}

void CommercialFestivalBuilding::CreateNewBehaviours() {
    SetUpBehaviours(std::make_unique<EmployeesBehaviour>(*this), {});
    KVBGameStats::Instance()->AddGlobalProfitPerHour(ProfitPerHour());
}

void CommercialFestivalBuilding::SetUpBehaviours(std::unique_ptr<EmployeesBehaviour> employees,
                                                 const KVB::StorageDictionary& storage) {
    _employeesBehaviour = std::move(employees);
    _employeesBehaviour->EmployeesChangedEvent += Bind(this, &CommercialFestivalBuilding::OnEmployeesChanged);
    _employeesBehaviour->IconClickedEvent += ClickAction();

    const Action save = Bind(this, &CommercialFestivalBuilding::SaveRecord);
    _profitBehaviour = CreateProfitBehaviour({*this, *_employeesBehaviour}, storage);
    _profitBehaviour->ProfitStartedEvent += save;
    _profitBehaviour->ProfitGeneratedEvent += save;
    _profitBehaviour->ProfitCollectedEvent += Bind(this, &CommercialFestivalBuilding::OnProfitCollected);
    _profitBehaviour->IconClickedEvent += ClickAction();
    ResumeBehaviours();
}

void CommercialFestivalBuilding::ResumeBehaviours() {
    if (!_employeesBehaviour || State() != BuildingState::Normal)
        return;
    if (!_employeesBehaviour->IsHiring())
        _employeesBehaviour->StartEmployeesRoutine();
    if (!_profitBehaviour->IsRunning() && !IsUpgrading())
        _profitBehaviour->StartProfitRoutine();
}

void CommercialFestivalBuilding::CancelDemolishment() {
    KVBBuilding::CancelDemolishment();
    // One that was loaded while it waited for its turn has never started.
    ResumeBehaviours();
}

void CommercialFestivalBuilding::OnSerialize(const Save::DictionaryPtr& record) {
    KVBBuilding::OnSerialize(record);
    _storage = KVB::StorageDictionary(record);
    if (!_employeesBehaviour)
        return;
    _employeesBehaviour->Serialize().CopyTo(_storage);
    _profitBehaviour->Serialize(_storage);
}

void CommercialFestivalBuilding::OnDeserialize(const Save::Value& record) {
    KVBBuilding::OnDeserialize(record);
    _storage = KVB::StorageDictionary(record);
}

void CommercialFestivalBuilding::OnDeserialized() {
    KVBBuilding::OnDeserialized();
    // A construction that has just ended, in that call, has made its own.
    if (IsConstructed() && Activated() && !_employeesBehaviour && !IsDestroying())
        SetUpBehaviours(std::make_unique<EmployeesBehaviour>(*this, _storage), _storage);
}

void CommercialFestivalBuilding::OnConstructionCompleted() {
    KVBBuilding::OnConstructionCompleted();
    if (!Activatable())
        CreateNewBehaviours();
}

void CommercialFestivalBuilding::OnDemolishStarted() {
    KVBBuilding::OnDemolishStarted();
    if (!_employeesBehaviour)
        return;
    _employeesBehaviour->StartDemolishing();
    _profitBehaviour->StartDemolishing();
}

void CommercialFestivalBuilding::OnDemolishCancelled() {
    KVBBuilding::OnDemolishCancelled();
    if (!_employeesBehaviour)
        return;
    _employeesBehaviour->StopDemolishing();
    _profitBehaviour->StopDemolishing();
}

void CommercialFestivalBuilding::OnUpgradeStarted() {
    KVBBuilding::OnUpgradeStarted();
    if (_profitBehaviour)
        _profitBehaviour->StopProfitRoutine();
}

void CommercialFestivalBuilding::OnUpgradeCompleted(double upgradedTime) {
    KVBBuilding::OnUpgradeCompleted(upgradedTime);
    if (DisplayLevel() == 0) {
        CreateNewBehaviours();
        return;
    }
    _employeesBehaviour->UpgradeJobs();
    GetProfitBehaviour<CommercialProfitBehaviour>()->UpgradeProfit(upgradedTime);
    _profitBehaviour->StartProfitRoutine();
}

void CommercialFestivalBuilding::OnDestroy() {
    _profitBehaviour.reset();
    _employeesBehaviour.reset();
    KVBBuilding::OnDestroy();
}

} // namespace KVBFestivalSystem
