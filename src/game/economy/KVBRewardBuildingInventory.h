#pragma once

#include "framework/services/SingletonComponent.h"
#include "framework/storage/Serializing.h"

/// The buildings that the player has been granted, by name. A granted building that is demolished can be placed again.
/// Its object has a `Serializing`.
class KVBRewardBuildingInventory final : public TALMO::Core::SingletonComponent<KVBRewardBuildingInventory>,
                                         public TALMOEngine::ISerializingListener {
public:
    /// Those of which more were granted than stand.
    std::vector<std::string> AvailableBuildings() const;
    /// Below 0 when more stand than were granted.
    int GetAmountAvailable(std::string_view name) const;

    /// These two ignore an amount that is not positive.
    void AddBuilding(std::string_view name, int amount);
    void RemoveBuilding(std::string_view name, int amount);

    void OnDeserialize(const Save::Value& record) override;
    void OnDeserialized() override { _hasDeserialized = true; }
    void OnSerialize(const Save::DictionaryPtr& record) override;

private:
    void Change(std::string_view name, int by);

    OrderedMap<std::string, int> _inventory;
    bool _hasDeserialized = false;
};
