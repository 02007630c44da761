/*
 * Builds the factories for vehicle balloons, each from its own part of the storage, and picks at
 * random among those that are ready. A caller picks a factory and hands it to SpawnBalloon, which
 * announces the new balloon and later passes on its collection or expiry. Serialize gathers the
 * factories' records back into the storage.
 */
#include "game/city/balloons/BalloonManager.h"

#include "game/city/balloons/CityAdvisorBalloon.h"
#include "game/city/balloons/HintBalloons.h"
#include "game/city/balloons/RewardBalloons.h"
#include "game/festival/balloons/FestivalSpeechBalloons.h"
#include "packages/query/RandomSelection.h"

template <class Factory, class... Args>
void BalloonManager::AddFactory(std::string storageKey, const Args&... args) {
    // The key names both the record read here and the map entry under which Serialize writes it
    // back. A changed key would make the factory start afresh and forget its cool-downs.
    _vehicleBalloonFactories.Add(storageKey, std::make_unique<Factory>(_storage.GetStorageDict(storageKey), args...));
}

BalloonManager::BalloonManager(KVB::StorageDictionary storage) : _storage(std::move(storage)) {
    AddFactory<CashBalloonFactory>("CashBalloonFactoryStorage");
    AddFactory<CityAdvisorBalloonFactory>("CityAdvisorBalloonFactoryStorage");
    // One class serves three shortages, and the separate keys give each its own cool-downs.
    AddFactory<ShortageBalloonFactory>("CommunityBalloonFactoryStorage", Shortage::Community);
    AddFactory<ShortageBalloonFactory>("ResidentialBalloonFactoryStorage", Shortage::Residential);
    AddFactory<ShortageBalloonFactory>("UnemployedBalloonFactoryStorage", Shortage::Unemployed);
    AddFactory<UpgradeBalloonFactory>("UpgradeBalloonFactoryStorage");
    AddFactory<XPBalloonFactory>("XPBalloonFactoryStorage");
    AddFactory<KVBFestivalSystem::FestivalHintBalloonFactory>("FestivalHintBalloonFactoryStorage");
    AddFactory<KVBFestivalSystem::FestivalCurrencyBalloonFactory>("FestivalCurrencyBalloonFactoryStorage");
}

BalloonFactory* BalloonManager::PickRandomVehicleBalloonFactory() {
    // Empty while no factory is ready. The result is then null and must be checked before
    // SpawnBalloon, which takes a reference.
    std::vector<BalloonFactory*> ready;
    for (const auto& [key, factory] : _vehicleBalloonFactories)
        if (factory->CanProduce())
            ready.push_back(factory.get());
    return OrvaneLinq::PickRandom(ready);
}

std::shared_ptr<Balloon> BalloonManager::SpawnBalloon(BalloonFactory& factory) {
    const std::shared_ptr<Balloon> balloon = factory.ProduceBalloon();
    if (balloon) {
        // Attached before the spawn is announced, so that even a balloon that ends during the
        // announcement has its end passed on.
        balloon->CollectedEvent += Bind(this, [this](Balloon& collected) { BalloonCollectedEvent(collected); });
        balloon->ExpiredEvent += Bind(this, [this](Balloon& expired) { BalloonExpiredEvent(expired); });
        BalloonSpawnedEvent(*balloon);
    }
    return balloon;
}

KVB::StorageDictionary BalloonManager::Serialize() {
    for (const auto& [key, factory] : _vehicleBalloonFactories)
        _storage.Set(key, factory->Serialize());
    return _storage;
}
