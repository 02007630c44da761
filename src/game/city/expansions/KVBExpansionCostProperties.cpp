/*
 * Hands out cash prices for land from a table, one entry for each call, and keeps the place in the
 * table in the save. AddTo loads the table and adds the Serializing that GetCashCost later
 * requires of its owner.
 */
#include "game/city/expansions/KVBExpansionCostProperties.h"

#include "base/Log.h"
#include "framework/storage/StorageDictionary.h"
#include "game/content/GameContent.h"

namespace {

std::vector<int> LoadCosts() {
    const Content::TomlValue file = Content::TomlValue::Load(Content::ReadBaked, "world/expansions.toml");
    file.AllowOnly({"cost"});
    std::vector<int> costs;
    for (const Content::TomlValue& cost : file["cost"].Items())
        costs.push_back(cost.Int(1, std::numeric_limits<int>::max()));
    if (costs.empty())
        file["cost"].Fail("needs one entry at least");
    return costs;
}

} // namespace

KVBExpansionCostProperties& KVBExpansionCostProperties::AddTo(Engine::Object& object) {
    object.Add<TALMOEngine::Serializing>("KVBExpansionCostProperties");
    return object.Add<KVBExpansionCostProperties>(LoadCosts());
}

int KVBExpansionCostProperties::GetCashCost() {
    if (!_featureEnabled) {
        Log::Error("This feature is not enabled!");
        return 0;
    }
    // With costs of 100, 200 and 300, four calls give 100, 200, 300 and 300. The position stops at
    // 3, and from then on nothing is saved.
    if (_currentPosition >= std::ssize(_cost))
        return _cost.back();
    const int cost = _cost.at(static_cast<std::size_t>(_currentPosition++));
    Owner().Require<TALMOEngine::Serializing>().Serialize();
    return cost;
}

void KVBExpansionCostProperties::OnSerialize(const Save::DictionaryPtr& record) {
    record->Set(CurrentPositionKey, _currentPosition);
    record->Set(FeatureEnabledKey, _featureEnabled);
}

void KVBExpansionCostProperties::OnDeserialize(const Save::Value& record) {
    const KVB::StorageDictionary storage(record);
    // A negative position would become a huge index in GetCashCost's cast, and at() would throw.
    _currentPosition = std::max(0, storage.Get(CurrentPositionKey, 0));
    _featureEnabled = storage.Get(FeatureEnabledKey, true);
}
