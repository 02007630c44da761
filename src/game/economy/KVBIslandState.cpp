/*
 * Keeps an island's sums of happiness, people, homes, employees and jobs in step with the game
 * state's global ones. Changes go through Add, which stores the island's value and, while the
 * island propagates, passes the same amount on. SetPropagate moves the island's whole sums in or
 * out of the global ones, and LoadValuesFromBuildings recounts them from the placed buildings.
 * Code that writes a sum by another way leaves the global sum behind.
 */
#include "game/economy/KVBIslandState.h"

#include "framework/storage/Storage.h"
#include "game/city/buildings/KVBResidentialBuilding.h"
#include "game/city/commerce/CommercialFestivalBuilding.h"
#include "game/economy/KVBGameState.h"

using KVBFestivalSystem::CommercialFestivalBuilding;

namespace {

std::vector<KVBBuilding*> BuildingsOf(const Engine::Object& island) {
    return island.GetAllInChildren<KVBBuilding>();
}

/// Over the placed buildings of a kind. One walk of the island's objects serves every sum.
template <class Kind, class Result>
Result SumOver(const std::vector<KVBBuilding*>& buildings, Result (Kind::*share)() const) {
    Result sum{};
    for (const KVBBuilding* building : buildings)
        if (const auto* kind = dynamic_cast<const Kind*>(building);
            kind && kind->Tile().GetStatus() == TALMOEngine::GridTile::Status::Created)
            sum += (kind->*share)();
    return sum;
}

} // namespace

Save::DictionaryPtr KVBIslandState::GetDictionary(Island island) {
    using namespace TALMO::Storage;
    const Save::Value* record = Storage::Get(StorageLifecycle::Game)->Root().Find(StorageKeyOf(island));
    return record && record->Is<Save::DictionaryPtr>() ? record->As<Save::DictionaryPtr>() : Save::NewDictionary();
}

void KVBIslandState::OnNewGameState() {
    // The flag comes first because AddHappiness reads it to decide whether the base happiness
    // reaches the global sum. The sums are zeroed directly, which leaves the global ones alone.
    SetValue(PropagateKey, _settings.propagate);
    for (const CitySum& sum : CitySums::All)
        SetValue(sum.islandKey, 0);
    SetValue(TransportKey, _settings.baseTransport);
    AddHappiness(_settings.baseHappiness);
}

void KVBIslandState::Add(const CitySum& sum, int amount) {
    if (amount == 0)
        return;
    SetValue(sum.islandKey, Get(sum) + amount);
    if (Propagate())
        KVBGameState::Instance()->AddGlobal(sum, amount);
}

void KVBIslandState::SetPropagate(bool propagate) {
    // Setting the same value again must do nothing, or the island's sums would be added or taken
    // away twice.
    if (propagate == Propagate())
        return;
    SetValue(PropagateKey, propagate);
    for (const CitySum& sum : CitySums::All)
        KVBGameState::Instance()->AddGlobal(sum, propagate ? Get(sum) : -Get(sum));
}

int KVBIslandState::Available(const CitySum& supply, const CitySum& demand) {
    const Handle<KVBGameState> state = KVBGameState::Instance();
    if (_settings.infiniteTransport)
        return state->Global(supply);
    // Takes the island's own surplus out of the global one. With 100 people and 70 jobs in all,
    // and 40 and 30 here, the others can spare 30 - 10 = 20; a transport of 15 then gives 40 + 15
    // = 55. A shortage elsewhere counts as 0 and takes nothing from the island's own.
    const int surplusElsewhere = (state->Global(supply) - state->Global(demand)) - (Get(supply) - Get(demand));
    return Get(supply) + std::max(0, std::min(surplusElsewhere, Transport()));
}

TALMOEngine::Currencies KVBIslandState::CalculateProfitPerHour() const {
    return SumOver(BuildingsOf(Owner()), &CommercialFestivalBuilding::ProfitPerHour);
}

void KVBIslandState::LoadValuesFromBuildings() {
    const std::vector<KVBBuilding*> buildings = BuildingsOf(Owner());
    const int employees = SumOver(buildings, &CommercialFestivalBuilding::Employees);
    const int jobs = SumOver(buildings, &CommercialFestivalBuilding::MaxEmployees);
    if (employees != Employees() || jobs != Jobs())
        Log::Warning("Employees gamestate values changed from {2}/{3} to {0}/{1}.", employees, jobs, Employees(),
                     Jobs());
    // Correct adds only the difference, so the global sum moves by the same amount and a value
    // that already fits causes no write.
    Correct(CitySums::Jobs, jobs);
    Correct(CitySums::Employees, employees);

    Correct(CitySums::Housing, SumOver(buildings, &KVBResidentialBuilding::MaxPeople));
    Correct(CitySums::Population, SumOver(buildings, &KVBResidentialBuilding::People));

    // The base happiness belongs to no building, so it must be added here or the recount would
    // strip it from the island.
    const int happiness = _settings.baseHappiness + SumOver(buildings, &KVBBuilding::ContributedHappiness);
    if (happiness != Happiness())
        Log::Warning("Happiness gamestate value changed from {1} to {0}.", happiness, Happiness());
    Correct(CitySums::Happiness, happiness);
}
