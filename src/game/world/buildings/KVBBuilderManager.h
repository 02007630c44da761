#pragma once

#include "base/Event.h"
#include "engine/scene/Template.h"
#include "framework/services/SingletonComponent.h"
#include "framework/storage/Serializing.h"

namespace TALMOEngine {
class Building;
}

/// Counts the cranes, and the constructions and upgrades that keep them busy on all islands. It forbids nothing.
///
/// Its object has a `Serializing`, whose record must have been read before an island is.
class KVBBuilderManager final : public TALMO::Core::SingletonComponent<KVBBuilderManager>,
                                public TALMOEngine::ISerializingListener {
public:
    static constexpr int InitialCraneCount = 5;
    static constexpr std::string_view StorageKey = "BuilderManager";

    /// One construction or upgrade.
    struct BuildInfo {
        /// Of the building's template.
        std::string name;
        /// The key of the building's record, by which it is known across islands and loads.
        std::string serializationKey;
        /// On the game clock.
        double finishTime = 0;
        bool speedupped = false;
        int craneCount = 0;

        /// Null if it is no longer registered.
        Engine::Template Template() const;
        bool IsFinished() const { return speedupped || Timeleft() <= 0; }
        double Timeleft() const;
    };

    /// The cranes that are busy, and those that are owned.
    int CurrentBuildCount() const;
    int MaxBuildCount() const { return _craneCount; }
    int GoldCraneCount() const { return _goldCraneCount; }
    int IapCraneCount() const { return _iapCraneCount; }
    /// The jobs that are not finished, oldest first.
    std::vector<BuildInfo> BuildList() const;

    void StartTracking(const TALMOEngine::Building& building, double finishTime, int craneCount);
    void FinishTracking(const TALMOEngine::Building& building);
    bool IsSpeedupped(const TALMOEngine::Building& building) const;
    /// Jobs on the loaded island end in the scheduler's next pass, and the others when their island is next loaded.
    void SpeedupAll();
    /// Writes to disk at once. `iap` tells cranes from the store from those for gold.
    void AddCranes(int count, bool iap);

    bool HasDeserialized() const { return _hasDeserialized; }

    void OnSerialize(const Save::DictionaryPtr& record) override;
    void OnDeserialize(const Save::Value& record) override;
    void OnDeserialized() override;

    Event<> HasDeserializedEvent;
    /// With the cranes that are busy and those that are owned. Not raised for new cranes.
    Event<int, int> BuildCountChangedEvent;

private:
    std::vector<BuildInfo>::const_iterator JobOf(const TALMOEngine::Building& building) const;
    TALMOEngine::Serializing& Record() const { return Owner().Require<TALMOEngine::Serializing>(); }
    void ReadRecordIfNeeded();
    void SaveAndAnnounce();

    std::vector<BuildInfo> _buildings;
    int _craneCount = InitialCraneCount;
    int _goldCraneCount = 0;
    int _iapCraneCount = 0;
    bool _hasDeserialized = false;
};
