/*
 * Keeps a chain of delayed tries going, each of which may give a balloon to a vehicle that has
 * none. OnDeserialized starts the chain, once the balloon manager has been restored from the
 * record or made afresh. From then on the object is serialized again whenever a balloon is
 * spawned, collected or expires.
 */
#include "game/city/balloons/KVBBalloonManager.h"

#include "framework/routines/ActionInvoker.h"
#include "game/progression/tutorial/KVBTutorialManager.h"
#include "game/world/roads/Road.h"
#include "game/world/traffic/VehicleManager.h"
#include "packages/query/Queries.h"
#include "packages/query/RandomSelection.h"

using namespace TALMOEngine;

KVBBalloonManager::KVBBalloonManager(VehicleManager& vehicleManager) : _vehicleManager(vehicleManager) {}

bool KVBBalloonManager::IsAllowedToSpawn() {
    const KVBTutorialManager* tutorial = KVBTutorialManager::InstanceIfAvailable();
    // Without a tutorial manager, spawning is allowed.
    return !tutorial || tutorial->IsFinished();
}

int KVBBalloonManager::RandomTimeBetweenBalloons() {
    // As the upper bound is exclusive, this gives 5 to 10 whole seconds.
    return Engine::Random::Range(MinTimeBetweenBalloonsInSeconds, MaxTimeBetweenBalloonsISeconds);
}

void KVBBalloonManager::OnDeserialize(const Save::Value& record) {
    _balloonManager.emplace(KVB::StorageDictionary(record).GetStorageDict(BalloonManagerKey));
}

void KVBBalloonManager::OnDeserialized() {
    // Still empty when OnDeserialize has not run. It has to be filled before the events are bound,
    // and before OnSerialize, which dereferences it unchecked.
    if (!_balloonManager)
        _balloonManager.emplace();
    _balloonManager->BalloonSpawnedEvent += Bind(this, &KVBBalloonManager::SaveRecord);
    _balloonManager->BalloonCollectedEvent += Bind(this, &KVBBalloonManager::SaveRecord);
    _balloonManager->BalloonExpiredEvent += Bind(this, &KVBBalloonManager::SaveRecord);
    ScheduleNextTry();
}

void KVBBalloonManager::OnSerialize(const Save::DictionaryPtr& record) {
    KVB::StorageDictionary(record).Set(BalloonManagerKey, _balloonManager->Serialize());
}

void KVBBalloonManager::SaveRecord() const {
    Owner().Require<Serializing>().Serialize();
}

void KVBBalloonManager::ScheduleNextTry() {
    KVB::Extensions::ActionInvoker::Invoke(*this, Bind(this, &KVBBalloonManager::TrySpawningBalloon),
                                           static_cast<float>(RandomTimeBetweenBalloons()));
}

void KVBBalloonManager::TrySpawningBalloon() {
    if (IsAllowedToSpawn())
        TrySpawningVehicleBalloon();
    // Scheduled whether or not a balloon came of this try; otherwise the chain would end at the
    // first failure.
    ScheduleNextTry();
}

void KVBBalloonManager::TrySpawningVehicleBalloon() {
    std::vector<Handle<Vehicle>> vehicles = Vehicles();
    // One balloon for each four vehicles, rounded down, but at least one: 3 vehicles allow 1, and
    // 11 allow 2. It has to be worked out before the carriers are removed from the list.
    const int limit = std::max(1, static_cast<int>(vehicles.size()) / VehicleToBalloonRatio);
    // Does two jobs: it counts the vehicles that carry a balloon, and leaves the free ones for the
    // random pick below.
    const int carrying = OrvaneLinq::RemoveAll(vehicles, &Vehicle::GetBalloon);
    if (carrying >= limit || vehicles.empty())
        return;
    if (BalloonFactory* factory = _balloonManager->PickRandomVehicleBalloonFactory())
        if (std::shared_ptr<Balloon> balloon = _balloonManager->SpawnBalloon(*factory))
            OrvaneLinq::PickRandom(vehicles)->ShowBalloon(std::move(balloon));
}

std::vector<Handle<Vehicle>> KVBBalloonManager::Vehicles() const {
    std::vector<Handle<Vehicle>> vehicles;
    for (const int roadType : {Road::TypeRoad, Road::TypePath, Road::TypeWater})
        for (const auto& registration : _vehicleManager->GetStatsForRoadType(roadType).Registrations())
            OrvaneLinq::ConcatNonAlloc(vehicles, OrvaneLinq::FindNotNull(registration.Instances()));
    return vehicles;
}
