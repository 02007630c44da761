/*
 * Houses people: the building has room for a maximum number, and a routine moves the actual number
 * step by step according to that room, the road and the island's spare happiness. SetPeople and
 * SetMaxPeople report each change to the island as a difference, while loading writes the fields
 * directly. A demolition stops the routine and empties the house but remembers its room, so that a
 * cancellation can restore it and let people move in again.
 */
#include "game/city/buildings/KVBResidentialBuilding.h"

#include "framework/storage/StorageDictionary.h"
#include "game/city/buildings/Growth.h"
#include "game/city/buildings/InfoLines.h"
#include "game/economy/KVBIslandState.h"
#include "game/online/KVBWebService.h"

namespace {

constexpr std::string_view PeopleKey = "people";
constexpr std::string_view MaxPeopleKey = "maxPeople";
constexpr std::string_view MaxPeopleWhenDemolishStartedKey = "maxPeopleWhenDemolishStarted";

} // namespace

// The gain is the curve's total for that level less the present room, so OnUpgradeCompleted ends
// exactly on the total.
int KVBResidentialBuilding::UpgradePeople(int toLevel) const {
    return MaximumLevel() == 0 ? 0 : Growth::AtLevel(MaxPeopleBaseValue(), toLevel, 5) - MaxPeople();
}

TALMOEngine::Currencies KVBResidentialBuilding::PurchasePrice() const {
    const Multipliers& factors = KVBWebService::Instance()->Multipliers();
    return PurchasePriceTimes(factors.ResidentialBuildingCostCashMultiplier,
                              factors.ResidentialBuildingCostGoldMultiplier);
}

TALMOEngine::Currencies KVBResidentialBuilding::UpgradeCost() const {
    return UpgradeCostBy(
        {100, 20, 28, 39, 55, 77, 108, 151, 211, 295, 413, 496, 595, 714, 857, 1028, 1234, 1481, 1777, 2132, 2558});
}

std::vector<KVBEnums::BuildingProperty> KVBResidentialBuilding::ShownProperties() const {
    std::vector<KVBEnums::BuildingProperty> properties = KVBBuilding::ShownProperties();
    properties.push_back(KVBEnums::BuildingProperty::People);
    return properties;
}

LocalizedString KVBResidentialBuilding::InfoText() const {
    using namespace InfoLines;
    if (State() == BuildingState::Preview)
        return Lines({KVBBuilding::InfoText(), Labelled("people", Localization::Integer(MaxPeopleBaseValue()))});
    // Work in progress and demolition keep the common text; the missing road and the residents
    // matter only for an idle building.
    if (State() != BuildingState::Normal || IsUpgrading())
        return KVBBuilding::InfoText();
    if (LacksRoad())
        return Localization::Key("building_needs_road");
    return Lines({Counting("residential_people", People(), MaxPeople()),
                  LevelText("building_upgrade_option_residential", UpgradePeople(CurrentLevel() + 1))});
}

void KVBResidentialBuilding::SetPeople(int people) {
    // The exchange stores the new number and hands back the old one: going from 5 to 8 reports 3,
    // and emptying a house of 8 reports -8.
    IslandState().AddPopulation(people - std::exchange(_currentPeople, people));
}

void KVBResidentialBuilding::SetMaxPeople(int maxPeople) {
    IslandState().AddHousing(maxPeople - std::exchange(_currentMaxPeople, maxPeople));
}

Routine KVBResidentialBuilding::ResidentialBehaviour() {
    // Waits before the first update, as if something had just changed; after that, each wait
    // depends on whether the last update changed anything. The loop has no end of its own, so the
    // demolition and destruction handlers stop it.
    for (bool hasChanged = true;; hasChanged = UpdatePeople())
        co_yield GameRoutine::After(Growth::WaitTime(hasChanged));
}

bool KVBResidentialBuilding::UpdatePeople() {
    // The last argument is the island's happiness not yet taken up by its population, so all
    // houses on the island draw on the same reserve.
    const int people = Growth::Step(People(), MaxPeople(), !LacksRoad(),
                                    IslandState().AvailableHappiness() - IslandState().Population());
    // Without a change nothing is reported or saved, which spares a save on every round.
    if (people == People())
        return false;
    SetPeople(people);
    SaveRecord();
    return true;
}

void KVBResidentialBuilding::CancelDemolishment() {
    KVBBuilding::CancelDemolishment();
    // One that was loaded while it waited for its turn has never started.
    if (State() == BuildingState::Normal && !_residentialBehaviourRoutine)
        StartResidents();
}

void KVBResidentialBuilding::OnSerialize(const Save::DictionaryPtr& record) {
    KVBBuilding::OnSerialize(record);
    record->Set(PeopleKey, _currentPeople);
    record->Set(MaxPeopleKey, _currentMaxPeople);
    StoreUnlessZero(*record, MaxPeopleWhenDemolishStartedKey, _maxPeopleWhenDemolishStarted);
}

void KVBResidentialBuilding::OnDeserialize(const Save::Value& value) {
    KVBBuilding::OnDeserialize(value);
    const KVB::StorageDictionary record(value);
    _currentPeople = record.Get(PeopleKey, _currentPeople);
    _currentMaxPeople = record.Get(MaxPeopleKey, _currentMaxPeople);
    // Absent from the record unless a demolition had room to remember, hence the default of 0.
    _maxPeopleWhenDemolishStarted = record.Get(MaxPeopleWhenDemolishStartedKey, 0);
}

void KVBResidentialBuilding::OnDeserialized() {
    KVBBuilding::OnDeserialized();
    // A house whose demolition is pending or running gets no residents' routine on loading.
    if (State() == BuildingState::Normal && !IsDestroying())
        StartResidents();
}

void KVBResidentialBuilding::OnConstructionCompleted() {
    KVBBuilding::OnConstructionCompleted();
    // The room has to be there before the residents start.
    SetMaxPeople(MaxPeopleBaseValue());
    StartResidents();
}

void KVBResidentialBuilding::OnDemolishStarted() {
    KVBBuilding::OnDemolishStarted();
    // Stopped first, so that no later update changes the number of people during the demolition.
    _residentialBehaviourRoutine.Stop();
    // Adds instead of assigning: when a loaded demolition starts again, MaxPeople() is already 0
    // and a remembered 40 stays 40.
    _maxPeopleWhenDemolishStarted += MaxPeople();
    SetPeople(0);
    SetMaxPeople(0);
}

void KVBResidentialBuilding::OnDemolishCancelled() {
    KVBBuilding::OnDemolishCancelled();
    // Only the room returns at once. The people were not remembered, so the house fills again from
    // 0.
    SetMaxPeople(std::exchange(_maxPeopleWhenDemolishStarted, 0));
    StartResidents();
}

void KVBResidentialBuilding::OnUpgradeCompleted(double upgradedTime) {
    KVBBuilding::OnUpgradeCompleted(upgradedTime);
    SetMaxPeople(MaxPeople() + UpgradePeople(CurrentLevel()));
}

void KVBResidentialBuilding::OnDestroy() {
    // Ends the routine before the base class tears down what its updates use.
    _residentialBehaviourRoutine.Stop();
    KVBBuilding::OnDestroy();
}
