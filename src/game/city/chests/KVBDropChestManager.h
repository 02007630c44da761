#pragma once

#include "base/Event.h"
#include "base/time/DateTime.h"
#include "engine/scene/Template.h"
#include "framework/storage/Serializing.h"
#include "game/world/grid/GridIndex.h"

namespace TALMOEngine {
class IsometricIsland;
}

/// Counts down, by the wall clock, to the one chest that an island gets, and drops it where it tempts the player to buy
/// land. Its object has a `Serializing`.
class KVBDropChestManager final : public Engine::Component, public TALMOEngine::ISerializingListener {
public:
    enum class ChestState { Disabled, Timer, Ready, Dropped };

    struct Settings {
        Engine::Template dropChestTemplate;
        /// Whether a cell lies in a block that can be bought now.
        Delegate<bool(TALMOEngine::GridIndex)> hasBuySign;
        /// For when no free cell qualifies; one at least.
        std::vector<TALMOEngine::GridIndex> defaultFallbackDropChestLocations;
        float droppingTimerHours = 24;
    };

    KVBDropChestManager(TALMOEngine::IsometricIsland& island, Settings settings);

    ChestState State() const { return _state; }
    /// In seconds, and never negative.
    float RemainingTimeUntilDrop() const;
    /// Gives the cell. When there is none but under a building, that is invalid and nothing changes.
    TALMOEngine::GridIndex DropChest();

    void OnDeserialize(const Save::Value& record) override;
    void OnDeserialized() override;
    void OnSerialize(const Save::DictionaryPtr& record) override;

    /// Also after loading.
    Event<> StateChangedEvent;

private:
    void OnCreate() override;

    void StartChestDrop();
    void AwaitDropTime();
    void SetChestReady() { SetState(ChestState::Ready); }
    void SetState(ChestState state);
    TALMOEngine::GridIndex FindChestDropLocation() const;

    Handle<TALMOEngine::IsometricIsland> _island;
    Settings _settings;
    ChestState _state = ChestState::Disabled;
    DateTime _dropTime;
};
