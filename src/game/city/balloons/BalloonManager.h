#pragma once

#include "game/city/balloons/BalloonFactory.h"

/// Owns a factory for each kind of balloon, and keeps their records.
class BalloonManager final : public Tracked, public KVB::ICanSerialize {
public:
    /// A factory whose record is missing starts fresh.
    explicit BalloonManager(KVB::StorageDictionary storage = {});

    /// One of those that can produce now, or null.
    BalloonFactory* PickRandomVehicleBalloonFactory();
    /// Null when the factory cannot produce.
    std::shared_ptr<Balloon> SpawnBalloon(BalloonFactory& factory);

    KVB::StorageDictionary Serialize() override;

    Event<Balloon&> BalloonSpawnedEvent;
    Event<Balloon&> BalloonCollectedEvent;
    Event<Balloon&> BalloonExpiredEvent;

private:
    template <class Factory, class... Args>
    void AddFactory(std::string storageKey, const Args&... args);

    KVB::StorageDictionary _storage;
    /// By the keys of their records.
    OrderedMap<std::string, std::unique_ptr<BalloonFactory>> _vehicleBalloonFactories;
};
