/*
 * Runs a shop through construction, hiring, earning, upgrading, demolition and loading.
 * SetUpBehaviours creates the staff behaviour and, on top of it, the cash profit behaviour; a shop
 * converted for a festival gets its profit behaviour later, once the festival system is ready.
 * Events of both lead to SaveRecord, so progress is stored as it happens. The lifecycle hooks call
 * the base class first, except when destroying, and then start, stop or replace the behaviours.
 * The city's profit per hour is a running sum, so whatever is added for a shop must later be taken
 * out in the same amount.
 */
#include "game/city/commerce/CommercialFestivalBuilding.h"

#include "framework/localization/Localization.h"
#include "framework/storage/Storage.h"
#include "game/city/commerce/FestivalProfitBehaviour.h"
#include "game/economy/KVBGameState.h"
#include "game/economy/stats/KVBGameStats.h"
#include "game/festival/activities/FestivalCommercialConversion.h"
#include "game/festival/core/FestivalSystemManager.h"
#include "game/interface/buildings/BuildingPopupRequest.h"
#include "game/interface/popups/PopupManager.h"
#include "game/online/KVBWebService.h"
#include "game/world/templates/TileTemplates.h"

namespace KVBFestivalSystem {

using TALMOEngine::Currencies;

CommercialFestivalBuilding::~CommercialFestivalBuilding() = default;

// Empty while the shop is converted, since its behaviour is then of the festival kind.
// ProfitPerHourBeforeConversion gives the cash figure in that case.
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

// Tests the same obstacles as CanUpgrade, in the same order, so that the text names the one that
// blocks the upgrade.
LocalizedString CommercialFestivalBuilding::ReasonWhyCantUpgrade() const {
    if (_isConvertedForFestival)
        return Localization::Key("cannot_upgrade_during_festival");
    return AwaitsItsLand() ? StepsToComplete("buy_expansion_first") : KVBBuilding::ReasonWhyCantUpgrade();
}

// After the first entry each value is about 1.3 times the one before, as in 25, 33, 43. The list
// has 21 entries, as many as the one in UpgradeCost, so a change in length concerns both.
int CommercialFestivalBuilding::UpgradeTime() const {
    return UpgradeTimeBy(
        {100, 25, 33, 43, 56, 73, 95, 124, 161, 209, 272, 354, 460, 598, 777, 1010, 1313, 1707, 2219, 2885, 3751});
}

Currencies CommercialFestivalBuilding::UpgradeCost() const {
    return UpgradeCostBy(
        {100, 30, 38, 48, 60, 75, 94, 118, 148, 185, 231, 277, 346, 433, 541, 676, 845, 1056, 1320, 1650, 2063});
}

// Adds to the base list in display order. A preview with a matching activity shows both festival
// and cash profit, a converted shop just the festival one, and either way exactly one of the three
// time properties ends the list.
std::vector<KVBEnums::BuildingProperty> CommercialFestivalBuilding::ShownProperties() const {
    using Property = KVBEnums::BuildingProperty;
    std::vector<Property> properties = KVBBuilding::ShownProperties();
    if ((State() == BuildingState::Preview || _isConvertedForFestival) && GetFestivalActivity())
        properties.push_back(Property::FestivalProfit);
    if (!_isConvertedForFestival) {
        properties.push_back(Property::Profit);
        if (IsConstructed())
            properties.push_back(Property::ProfitXp);
    }
    properties.push_back(Property::Employees);
    // A boost that is running wins over one that is merely available. The cast gives null for a
    // cash shop, which then falls through to the plain time.
    const auto* festival = GetProfitBehaviour<FestivalProfitBehaviour>();
    if (_isConvertedForFestival && festival && festival->ProductionBoosted())
        properties.push_back(Property::FestivalBoostedTimeUntilProfit);
    else if (_isConvertedForFestival && festival && festival->ProductionBoostAvailable())
        properties.push_back(Property::FestivalBoostableTimeUntilProfit);
    else
        properties.push_back(Property::TimeUntilProfit);
    return properties;
}

// The profit behaviour sets the pace only while a round is really counting down. When upgrading,
// cut off from the road or out of time, the shop uses the base rate.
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

// For a shop that starts producing for the first time, either at the end of construction or, if it
// is activatable, at the upgrade that leaves it at display level 0.
void CommercialFestivalBuilding::CreateNewBehaviours() {
    // Must be cleared before SetUpBehaviours, which makes no cash behaviour for a converted shop;
    // the sum below would then get an empty amount.
    if (std::exchange(_isConvertedForFestival, false))
        Log::Error("Festival Conversion should not take place prior to completing the construction! -> disabling "
                   "conversion");
    SetUpBehaviours(std::make_unique<EmployeesBehaviour>(*this), {});
    KVBGameStats::Instance()->AddGlobalProfitPerHour(ProfitPerHour());
    // Needed although SetUpBehaviours joins the festival system: a shop that joined when it left
    // the preview returns early there, without a look at its icon.
    UpdateFestivalActivityIcon();
}

void CommercialFestivalBuilding::SetUpBehaviours(std::unique_ptr<EmployeesBehaviour> employees,
                                                 const KVB::StorageDictionary& storage) {
    // The staff comes first because the profit behaviour is given a reference to it.
    _employeesBehaviour = std::move(employees);
    _employeesBehaviour->EmployeesChangedEvent += Bind(this, &CommercialFestivalBuilding::OnEmployeesChanged);
    _employeesBehaviour->IconClickedEvent += ClickAction();
    if (!_isConvertedForFestival)
        SetUpCommercialProfitBehaviour(storage);
    // A converted shop has no profit behaviour yet at this point, so just the staff can start.
    // Joining the festival system then creates the missing one and starts it.
    ResumeBehaviours();
    JoinFestivalSystem();
}

void CommercialFestivalBuilding::SetUpCommercialProfitBehaviour(const KVB::StorageDictionary& storage) {
    _profitBehaviour = CreateProfitBehaviour({*this, *_employeesBehaviour}, storage);
    WireProfitBehaviour();
}

void CommercialFestivalBuilding::SetUpFestivalProfitBehaviour(const KVB::StorageDictionary& storage) {
    // Without a manager or a running festival the behaviour gets a null wallet.
    const FestivalSystemManager* manager = FestivalSystemManager::InstanceIfAvailable();
    Festival* festival = manager ? manager->CurrentFestival() : nullptr;
    _profitBehaviour = std::make_unique<FestivalProfitBehaviour>(
        ProfitBehaviourBase::Dependencies{*this, *_employeesBehaviour},
        FestivalProfitBehaviour::Festival{Bind(this, &CommercialFestivalBuilding::OnFestivalProductionBoostIconClicked),
                                          festival ? &festival->Wallet() : nullptr, _festivalActivity},
        storage);
    WireProfitBehaviour();
    GetProfitBehaviour<FestivalProfitBehaviour>()->ProductionBoostChangedEvent +=
        Bind(this, &CommercialFestivalBuilding::SaveRecord);
}

// Has to run again for each new profit behaviour, as the handlers belong to the object that is
// replaced.
void CommercialFestivalBuilding::WireProfitBehaviour() {
    const Action save = Bind(this, &CommercialFestivalBuilding::SaveRecord);
    _profitBehaviour->ProfitStartedEvent += save;
    _profitBehaviour->ProfitGeneratedEvent += save;
    _profitBehaviour->ProfitCollectedEvent += Bind(this, &CommercialFestivalBuilding::OnProfitCollected);
    _profitBehaviour->IconClickedEvent += ClickAction();
}

void CommercialFestivalBuilding::StartProfitWhenNormal() {
    if (_profitBehaviour && State() == BuildingState::Normal && !IsUpgrading())
        _profitBehaviour->StartProfitRoutine();
}

// Can be called repeatedly: what is already hiring or running is left alone. Outside the normal
// state nothing starts, and during an upgrade just the staff does.
void CommercialFestivalBuilding::ResumeBehaviours() {
    if (!_employeesBehaviour || State() != BuildingState::Normal)
        return;
    if (!_employeesBehaviour->IsHiring())
        _employeesBehaviour->StartEmployeesRoutine();
    if (_profitBehaviour && !_profitBehaviour->IsRunning() && !IsUpgrading())
        _profitBehaviour->StartProfitRoutine();
}

// The base call goes first, because ResumeBehaviours does nothing unless the state is normal by
// then.
void CommercialFestivalBuilding::CancelDemolishment() {
    KVBBuilding::CancelDemolishment();
    // One that was loaded while it waited for its turn has never started.
    ResumeBehaviours();
    UpdateFestivalActivityIcon();
}

void CommercialFestivalBuilding::SetInDemolishingState(int spot) {
    KVBBuilding::SetInDemolishingState(spot);
    UpdateFestivalActivityIcon();
}

void CommercialFestivalBuilding::OnGridTileStatusChanged(TALMOEngine::GridTile::Status oldStatus) {
    KVBBuilding::OnGridTileStatusChanged(oldStatus);
    // Joining here lets a shop still under construction follow the festival before it has
    // behaviours. The other branch empties the amount as it takes it out, so a second call
    // subtracts nothing.
    if (oldStatus == TALMOEngine::GridTile::Status::Preview &&
        Tile().GetStatus() == TALMOEngine::GridTile::Status::Created)
        JoinFestivalSystem();
    else if (IsRecordUnreadable() && Tile().GetStatus() == TALMOEngine::GridTile::Status::Destroyed)
        KVBGameStats::Instance()->AddGlobalProfitPerHour(-std::exchange(_unreadableProfitPerHour, {}));
}

// The city's profit per hour, which is kept as a sum, still counts the shop with what its record has, as far as that
// can be read: from its production on, until its demolition begins. Clearing it takes that out, as its demolition
// would.
void CommercialFestivalBuilding::OnRecordUnreadable() {
    KVBBuilding::OnRecordUnreadable();
    const Save::Value* record =
        TALMO::Storage::Storage::Get(Serializing().StorageLifecycle())->Root().Find(Serializing().StorageKey());
    if (!record || !record->Is<Save::DictionaryPtr>() || !IsCountedInCityProfit(*record))
        return;
    try {
        // Temporary behaviours, never started or wired, just to compute the figure from the raw
        // record. The staff gets empty storage, so damage in that part of the record does not
        // matter here.
        const EmployeesBehaviour none(*this, {});
        _unreadableProfitPerHour =
            CommercialProfitBehaviour({*this, none}, KVB::StorageDictionary(*record)).ProfitPerHour();
    } catch (const std::exception&) {
        // Its profit is part of the damage: nothing is taken out then.
    }
}

// Where the state or the level is the damage, the rest of the record still tells: a shop has its profit from the
// moment it has its behaviours, which is when it is counted, and a demolition that has begun shows in its staff.
bool CommercialFestivalBuilding::IsCountedInCityProfit(const Save::Value& record) const {
    const KVB::StorageDictionary storage(record);
    const bool showsProduction = CommercialProfitBehaviour::ShowsProduction(storage);
    const std::optional<BuildingState> state = StateIn(record);
    // A readable state decides alone; the traces of production and demolition count only when it
    // is missing.
    const bool isCountedByState =
        state ? *state == BuildingState::Normal || *state == BuildingState::WaitingForDemolishing
              : showsProduction && !EmployeesBehaviour::ShowsDemolitionBegun(storage);
    if (!Activatable())
        return isCountedByState;
    // An activatable shop must also have been activated. In the normal state with level 0 it is
    // not counted, with level 2 it is; if the level is unreadable, signs of production stand in
    // for it.
    const std::optional<int> level = LevelIn(record);
    return isCountedByState && (level ? *level > 0 : showsProduction);
}

// Behaviours that do not exist write nothing. The storage is kept in the member because later
// steps, such as the return from a festival, build a behaviour from it.
void CommercialFestivalBuilding::OnSerialize(const Save::DictionaryPtr& record) {
    KVBBuilding::OnSerialize(record);
    _storage = KVB::StorageDictionary(record);
    _storage.Set(IsConvertedForFestivalKey, _isConvertedForFestival);
    if (_employeesBehaviour)
        _employeesBehaviour->Serialize().CopyTo(_storage);
    if (_profitBehaviour)
        _profitBehaviour->Serialize(_storage);
}

void CommercialFestivalBuilding::OnDeserialize(const Save::Value& record) {
    KVBBuilding::OnDeserialize(record);
    _storage = KVB::StorageDictionary(record);
    // Read before OnDeserialized, where it decides whether the shop gets its cash behaviour at
    // once.
    _isConvertedForFestival = _storage.Get(IsConvertedForFestivalKey, false);
}

// Unlike CreateNewBehaviours this adds nothing to the city's profit per hour, which would
// otherwise count the shop again at each load.
void CommercialFestivalBuilding::OnDeserialized() {
    KVBBuilding::OnDeserialized();
    // A construction that has just ended, in that call, has made its own.
    if (IsConstructed() && Activated() && !_employeesBehaviour && !IsDestroying())
        SetUpBehaviours(std::make_unique<EmployeesBehaviour>(*this, _storage), _storage);
}

void CommercialFestivalBuilding::OnConstructionCompleted() {
    KVBBuilding::OnConstructionCompleted();
    // An activatable shop waits for its activation, which arrives through OnUpgradeCompleted.
    if (!Activatable())
        CreateNewBehaviours();
}

// A converted shop still counts with its cash profit in the city's, so its demolition takes that out, and a cancel
// puts it back.
void CommercialFestivalBuilding::OnDemolishStarted() {
    KVBBuilding::OnDemolishStarted();
    if (_employeesBehaviour)
        _employeesBehaviour->StartDemolishing();
    if (_profitBehaviour)
        _profitBehaviour->StartDemolishing();
    // The staff is tested because ProfitPerHourBeforeConversion dereferences it.
    // OnDemolishCancelled uses the same condition, so that both change the sum by matching
    // amounts.
    if (_isConvertedForFestival && _employeesBehaviour)
        KVBGameStats::Instance()->AddGlobalProfitPerHour(-ProfitPerHourBeforeConversion());
    UpdateFestivalActivityIcon();
}

void CommercialFestivalBuilding::OnDemolishCancelled() {
    KVBBuilding::OnDemolishCancelled();
    if (_employeesBehaviour)
        _employeesBehaviour->StopDemolishing();
    if (_profitBehaviour)
        _profitBehaviour->StopDemolishing();
    if (_isConvertedForFestival && _employeesBehaviour)
        KVBGameStats::Instance()->AddGlobalProfitPerHour(ProfitPerHourBeforeConversion());
    UpdateFestivalActivityIcon();
}

// Rebuilds the cash behaviour from the stored values just to ask for its figure. The cast is there
// because the dependencies take a building that is not const.
Currencies CommercialFestivalBuilding::ProfitPerHourBeforeConversion() const {
    return CommercialProfitBehaviour({const_cast<CommercialFestivalBuilding&>(*this), *_employeesBehaviour}, _storage)
        .ProfitPerHour();
}

// Only the profit pauses; the staff behaviour is not touched. OnUpgradeCompleted starts the profit
// again.
void CommercialFestivalBuilding::OnUpgradeStarted() {
    KVBBuilding::OnUpgradeStarted();
    if (_profitBehaviour)
        _profitBehaviour->StopProfitRoutine();
}

void CommercialFestivalBuilding::OnUpgradeCompleted(double upgradedTime) {
    KVBBuilding::OnUpgradeCompleted(upgradedTime);
    // This was the activation, so there is nothing to upgrade yet and both behaviours are made
    // new. Beyond this point the staff behaviour must exist.
    if (DisplayLevel() == 0) {
        CreateNewBehaviours();
        return;
    }
    _employeesBehaviour->UpgradeJobs();
    // A converted shop should not get here: CanUpgrade refuses it, and a shop that is upgrading
    // cannot be converted.
    if (auto* commercial = GetProfitBehaviour<CommercialProfitBehaviour>())
        commercial->UpgradeProfit(upgradedTime);
    else
        Log::Error("Failed to complete building upgrade for '{}' to level '{}' because it is converted for a festival!",
                   CachedName(), DisplayLevel());
    if (_profitBehaviour)
        _profitBehaviour->StartProfitRoutine();
}

// Goes from the dependent to what it depends on: festival links, then profit, then the staff that
// the profit refers to, and the base last.
void CommercialFestivalBuilding::OnDestroy() {
    DropFestivalLinks();
    _profitBehaviour.reset();
    _employeesBehaviour.reset();
    KVBBuilding::OnDestroy();
}

} // namespace KVBFestivalSystem
