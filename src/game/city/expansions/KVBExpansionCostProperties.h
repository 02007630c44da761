#pragma once

#include "framework/services/SingletonComponent.h"
#include "framework/storage/Serializing.h"

/// The table of what land costs in cash. Each block that is priced, on any island, takes its next entry.
class KVBExpansionCostProperties final : public TALMO::Core::SingletonComponent<KVBExpansionCostProperties>,
                                         public TALMOEngine::ISerializingListener {
public:
    static constexpr std::string_view CurrentPositionKey = "CurrentPosition";
    static constexpr std::string_view FeatureEnabledKey = "FeatureEnabled";

    /// With one entry at least.
    explicit KVBExpansionCostProperties(std::vector<int> cost) : _cost(std::move(cost)) {}
    /// Furnishes an object with the game's table and its place in the save.
    static KVBExpansionCostProperties& AddTo(Engine::Object& object);

    /// False for a city that began before there was a table.
    bool FeatureEnabled() const { return _featureEnabled; }
    /// The last entry serves for all that come after it.
    int GetCashCost();

private:
    void OnSerialize(const Save::DictionaryPtr& record) override;
    void OnDeserialize(const Save::Value& record) override;

    std::vector<int> _cost;
    int _currentPosition = 0;
    bool _featureEnabled = true;
};
