/*
 * Keeps a building's happiness in step with its life: finished construction gives the base value,
 * a finished upgrade adds what UpgradeHappiness returns, and a demolition takes everything away
 * but remembers it in case it is cancelled. Each of these events runs the ActivatableBuilding
 * handler first and then goes through the virtual SetHappiness, so a subclass can react to the
 * change. Loading writes the fields directly instead.
 */
#include "game/city/buildings/HappinessBuilding.h"

#include "framework/storage/StorageDictionary.h"

namespace TALMOEngine {
namespace {

constexpr std::string_view HappinessKey = "happiness";
constexpr std::string_view HappinessWhenDemolishStartedKey = "happinessWhenDemolishStarted";

} // namespace

int HappinessBuilding::UpgradeHappiness(int toLevel) const {
    if (MaximumLevel() == 0)
        return 0;
    // Integer division can round a gain away, so a level above the current one brings at least 1,
    // or at most -1 for a negative base. With base 20, maximum 10 and happiness 24, going from
    // level 2 to 3 gives 20 * 3 / 10 + 20 - 24 = 2.
    const int step = std::max(0, toLevel - CurrentLevel());
    const int target = BaseHappinessValue() * toLevel / MaximumLevel() + BaseHappinessValue() - Happiness();
    return BaseHappinessValue() < 0 ? std::min(-step, target) : std::max(step, target);
}

void HappinessBuilding::StoreUnlessZero(Save::Dictionary& record, std::string_view key, int value) {
    if (value != 0)
        record.Set(key, value);
    else
        record.Remove(key);
}

void HappinessBuilding::OnSerialize(const Save::DictionaryPtr& record) {
    ActivatableBuilding::OnSerialize(record);
    record->Set(HappinessKey, _currentHappiness);
    StoreUnlessZero(*record, HappinessWhenDemolishStartedKey, _happinessWhenDemolishStarted);
}

void HappinessBuilding::OnDeserialize(const Save::Value& value) {
    ActivatableBuilding::OnDeserialize(value);
    const KVB::StorageDictionary record(value);
    _currentHappiness = Activated() ? record.Get(HappinessKey, _currentHappiness) : 0;
    _happinessWhenDemolishStarted = Activated() ? record.Get(HappinessWhenDemolishStartedKey, 0) : 0;
}

void HappinessBuilding::OnConstructionCompleted() {
    ActivatableBuilding::OnConstructionCompleted();
    // One that needs activation gives nothing yet; its happiness comes with the upgrade that
    // activates it.
    SetHappiness(Activatable() ? 0 : BaseHappinessValue());
}

void HappinessBuilding::OnDemolishStarted() {
    ActivatableBuilding::OnDemolishStarted();
    // A demolition starts again with every load, and then finds nothing left to remember.
    _happinessWhenDemolishStarted += Happiness();
    SetHappiness(0);
}

void HappinessBuilding::OnDemolishCancelled() {
    ActivatableBuilding::OnDemolishCancelled();
    // Emptying the memory lets the next demolition add to 0 again.
    SetHappiness(std::exchange(_happinessWhenDemolishStarted, 0));
}

void HappinessBuilding::OnUpgradeCompleted(double upgradedTime) {
    ActivatableBuilding::OnUpgradeCompleted(upgradedTime);
    SetHappiness(Happiness() + UpgradeHappiness(CurrentLevel()));
}

} // namespace TALMOEngine
