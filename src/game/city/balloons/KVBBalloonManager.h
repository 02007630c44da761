#pragma once

#include "framework/storage/Serializing.h"
#include "game/city/balloons/BalloonManager.h"

namespace TALMOEngine {
class Vehicle;
class VehicleManager;
} // namespace TALMOEngine

/// Every few seconds, once the tutorial is over, tries to put a balloon on one of an island's vehicles. Its object has
/// a `Serializing`.
class KVBBalloonManager final : public Engine::Component, public TALMOEngine::ISerializingListener {
public:
    static constexpr int MinTimeBetweenBalloonsInSeconds = 5;
    /// Exclusive.
    static constexpr int MaxTimeBetweenBalloonsISeconds = 11;
    static constexpr int VehicleToBalloonRatio = 4;
    static constexpr std::string_view BalloonManagerKey = "BalloonManager";

    explicit KVBBalloonManager(TALMOEngine::VehicleManager& vehicleManager);

    static bool IsAllowedToSpawn();
    static int RandomTimeBetweenBalloons();

    void TrySpawningVehicleBalloon();

    void OnDeserialize(const Save::Value& record) override;
    void OnDeserialized() override;
    void OnSerialize(const Save::DictionaryPtr& record) override;

private:
    void ScheduleNextTry();
    void TrySpawningBalloon();
    std::vector<Handle<TALMOEngine::Vehicle>> Vehicles() const;
    void SaveRecord() const;

    Handle<TALMOEngine::VehicleManager> _vehicleManager;
    std::optional<BalloonManager> _balloonManager;
};
