#include "game/economy/KVBIslandState.h"

#include "framework/storage/Storage.h"
#include "game/city/buildings/KVBResidentialBuilding.h"
#include "game/city/commerce/CommercialFestivalBuilding.h"
#include "game/economy/KVBGameState.h"

using KVBFestivalSystem::CommercialFestivalBuilding;

namespace {

template <class Kind, class Result>
Result SumOver(const Engine::Object& island, Result (Kind::*share)() const) {
    Result sum{};
    for (const Kind* building : island.GetAllInChildren<Kind>())
        if (building->Tile().GetStatus() == TALMOEngine::GridTile::Status::Created)
            sum += (building->*share)();
    return sum;
}

} // namespace

Save::DictionaryPtr KVBIslandState::GetDictionary(Island island) {
    using namespace TALMO::Storage;
    const Save::Value* record = Storage::Get(StorageLifecycle::Game)->Root().Find(StorageKeyOf(island));
    return record && record->Is<Save::DictionaryPtr>() ? record->As<Save::DictionaryPtr>() : Save::NewDictionary();
}

void KVBIslandState::OnNewGameState() {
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
    const int surplusElsewhere = (state->Global(supply) - state->Global(demand)) - (Get(supply) - Get(demand));
    return Get(supply) + std::max(0, std::min(surplusElsewhere, Transport()));
}

TALMOEngine::Currencies KVBIslandState::CalculateProfitPerHour() const {
    return SumOver(Owner(), &CommercialFestivalBuilding::ProfitPerHour);
}

void KVBIslandState::LoadValuesFromBuildings() {
    const int employees = SumOver(Owner(), &CommercialFestivalBuilding::Employees);
    const int jobs = SumOver(Owner(), &CommercialFestivalBuilding::MaxEmployees);
    if (employees != Employees() || jobs != Jobs())
        Log::Warning("Employees gamestate values changed from {2}/{3} to {0}/{1}.", employees, jobs, Employees(),
                     Jobs());
    Correct(CitySums::Jobs, jobs);
    Correct(CitySums::Employees, employees);

    Correct(CitySums::Housing, SumOver(Owner(), &KVBResidentialBuilding::MaxPeople));
    Correct(CitySums::Population, SumOver(Owner(), &KVBResidentialBuilding::People));

    const int happiness = _settings.baseHappiness + SumOver(Owner(), &KVBBuilding::ContributedHappiness);
    if (happiness != Happiness())
        Log::Warning("Happiness gamestate value changed from {1} to {0}.", happiness, Happiness());
    Correct(CitySums::Happiness, happiness);
}
