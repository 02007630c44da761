/*
 * Keeps a count of granted buildings by name and works out how many can still be placed. Additions
 * and removals both go through Change, which loads the record if needed, alters the count and
 * writes the record at once. What stands is not kept here: GetAmountAvailable subtracts the number
 * that the game stats report.
 */
#include "game/economy/KVBRewardBuildingInventory.h"

#include "framework/storage/StorageDictionary.h"
#include "game/economy/stats/KVBGameStats.h"
#include "packages/query/Dictionaries.h"

namespace {

constexpr std::string_view InventoryKey = "inventory";

} // namespace

std::vector<std::string> KVBRewardBuildingInventory::AvailableBuildings() const {
    return OrvaneLinq::FindAllKeys(_inventory,
                                   [this](const std::string& name, int) { return GetAmountAvailable(name) > 0; });
}

int KVBRewardBuildingInventory::GetAmountAvailable(std::string_view name) const {
    const int* granted = _inventory.Find(name);
    KVBGameStats* stats = KVBGameStats::InstanceIfAvailable();
    // With 3 granted and 1 standing, 2 are available. A name never granted gives 0 even if some
    // stand, and without stats none count as standing.
    return granted ? *granted - (stats ? stats->NumberOf(name) : 0) : 0;
}

void KVBRewardBuildingInventory::AddBuilding(std::string_view name, int amount) {
    if (amount > 0)
        Change(name, amount);
}

void KVBRewardBuildingInventory::RemoveBuilding(std::string_view name, int amount) {
    if (amount > 0)
        Change(name, -amount);
}

void KVBRewardBuildingInventory::Change(std::string_view name, int by) {
    auto& record = Owner().Require<TALMOEngine::Serializing>();
    // Reading the record afterwards would undo the change.
    if (!_hasDeserialized)
        record.Deserialize();
    int& count = _inventory[name];
    count += by;
    // Removing 5 of 3 leaves -2, and the entry goes; the shortfall is not held against later
    // grants.
    if (count <= 0)
        _inventory.Remove(name);
    record.Serialize();
}

void KVBRewardBuildingInventory::OnDeserialize(const Save::Value& record) {
    _inventory = KVB::StorageDictionary(record).GetDictionary<int>(InventoryKey);
}

void KVBRewardBuildingInventory::OnSerialize(const Save::DictionaryPtr& record) {
    KVB::StorageDictionary(record).Set(InventoryKey, _inventory);
}
