/*
 * Decides whether an island shows a balloon and pays its reward into the festival wallet when it
 * is collected. MaySpawnBalloon and CollectBalloon both start with MayCollectBalloon, which resets
 * the counters on a new date, so neither works with an earlier day's rolls. Roll results stay in
 * _visited and are saved with the activity, so entering an island again repeats its answer instead
 * of rolling anew. The storage constructor leaves _festival unset, so ResolveDependencies has to
 * run before CollectBalloon can pay.
 */
#include "game/festival/activities/FestivalFindHotAirBalloons.h"

#include "engine/Random.h"
#include "game/festival/core/DateTimeWrapper.h"
#include "game/festival/core/Festival.h"

namespace KVBFestivalSystem {

FestivalFindHotAirBalloons::VisitedIslandData
FestivalFindHotAirBalloons::VisitedIslandData::Read(const KVB::StorageDictionary& storage) {
    VisitedIslandData data;
    data.InstallUuid = storage.Get("uuid", "");
    // An entry saved without this flag reads as collected, so it spawns no balloon for the rest of
    // that day.
    data.BalloonCollected = storage.Get("collected", true);
    data.IslandWithBalloon = storage.Get("islandWith", "");
    data.IslandsWithoutBalloon = storage.GetList<std::string>("islandsWithout");
    return data;
}

KVB::StorageDictionary FestivalFindHotAirBalloons::VisitedIslandData::Serialize() const {
    KVB::StorageDictionary storage;
    storage.Set("uuid", InstallUuid);
    storage.Set("collected", BalloonCollected);
    storage.Set("islandWith", IslandWithBalloon);
    storage.Set("islandsWithout", IslandsWithoutBalloon);
    return storage;
}

FestivalFindHotAirBalloons::FestivalFindHotAirBalloons(std::shared_ptr<FestivalFindHotAirBalloonsProperties> properties,
                                                       Festival& festival)
    : TypedFestivalActivity(std::move(properties)), _festival(&festival) {}

FestivalFindHotAirBalloons::FestivalFindHotAirBalloons(KVB::StorageDictionary storage,
                                                       std::shared_ptr<FestivalFindHotAirBalloonsProperties> properties)
    : TypedFestivalActivity(std::move(properties), storage), _balloonsCollected(storage.Get(CollectedKey, 0)),
      _lastLimitUpdate(storage.GetDateTime(LastLimitUpdateKey, DateTime::Min()).Date()),
      _visited(storage.GetModels(VisitedKey, &VisitedIslandData::Read)) {}

void FestivalFindHotAirBalloons::ResolveDependencies(const IDependencies& dependencies) {
    // A cast to a reference throws std::bad_cast when given another activity's dependencies.
    _festival = &dynamic_cast<const Dependencies&>(dependencies).Festival;
}

KVB::StorageDictionary FestivalFindHotAirBalloons::Serialize() {
    KVB::StorageDictionary storage = FestivalActivity::Serialize();
    storage.Set(CollectedKey, _balloonsCollected);
    storage.Set(LastLimitUpdateKey, _lastLimitUpdate);
    storage.Set(VisitedKey, _visited | std::views::transform(&VisitedIslandData::Serialize));
    return storage;
}

void FestivalFindHotAirBalloons::ResetDaily() {
    const DateTime today = DateTimeWrapper::Now().Date();
    // With no saved date the storage constructor reads DateTime::Min(), so the first call resets.
    if (today == _lastLimitUpdate)
        return;
    _balloonsCollected = 0;
    _lastLimitUpdate = today;
    _visited.clear();
}

bool FestivalFindHotAirBalloons::MayCollectBalloon() {
    ResetDaily();
    return _balloonsCollected < Props().DailyBalloonLimit();
}

// The pointer leads into _visited, so the next push_back or clear may invalidate it. ResetDaily
// must therefore run before this, not after.
FestivalFindHotAirBalloons::VisitedIslandData* FestivalFindHotAirBalloons::Find(const std::string& installUuid) {
    const auto found = std::ranges::find(_visited, installUuid, &VisitedIslandData::InstallUuid);
    return found == _visited.end() ? nullptr : &*found;
}

bool FestivalFindHotAirBalloons::MaySpawnBalloon(const std::string& installUuid, const std::string& island) {
    if (!MayCollectBalloon())
        return false;
    VisitedIslandData* data = Find(installUuid);
    if (!data) {
        _visited.push_back({installUuid, false, "", {}});
        data = &_visited.back();
    }
    if (data->BalloonCollected)
        return false;
    // The winning island is answered before any roll, so its balloon comes back on each visit
    // until it is collected.
    if (data->IslandWithBalloon == island)
        return true;
    if (std::ranges::count(data->IslandsWithoutBalloon, island) > 0)
        return false;
    // Installs that have won an island count here even after collecting. With a limit of 3 and
    // three such installs, a fourth gets no roll at all.
    const auto winners =
        std::ranges::count_if(_visited, [](const auto& visit) { return !visit.IslandWithBalloon.empty(); });
    // A chance of 0.25 wins on a roll of 0.1 and loses on 0.6; a chance of 0 cannot win, as no
    // roll is below 0.
    if (data->IslandWithBalloon.empty() && winners < Props().DailyBalloonLimit() &&
        Props().FindBalloonChance() > Engine::Random::Range(0.0f, 1.0f)) {
        data->IslandWithBalloon = island;
        return true;
    }
    // Also reached when the install has won elsewhere or the limit blocked the roll, so this
    // island stays without a balloon until the daily reset.
    data->IslandsWithoutBalloon.push_back(island);
    return false;
}

FestivalCurrencies FestivalFindHotAirBalloons::CollectBalloon(const std::string& installUuid) {
    Festival* festival = _festival.Get();
    if (!MayCollectBalloon() || !festival)
        return {};
    const FestivalCurrencies leftover = festival->Wallet().Earn(Props().BalloonReward(), this);
    // Leaving before the count and the flag change keeps the balloon collectable once the wallet
    // has room.
    if (!leftover.IsEmpty())
        return leftover;
    ++_balloonsCollected;
    if (VisitedIslandData* data = Find(installUuid))
        data->BalloonCollected = true;
    return leftover;
}

} // namespace KVBFestivalSystem
