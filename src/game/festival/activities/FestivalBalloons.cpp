/*
 * Pays out balloon rewards from a limited pool in two steps. GetRandomReward reserves an amount,
 * and each reservation should then end in exactly one call, either to return it or to consume it.
 */
#include "game/festival/activities/FestivalBalloons.h"

#include "engine/Random.h"

namespace KVBFestivalSystem {

FestivalBalloons::FestivalBalloons(std::shared_ptr<FestivalBalloonsProperties> properties)
    : TypedFestivalActivity(std::move(properties)), _remainingRewards(Props().TotalCurrenciesGiftedByBalloons()) {}

FestivalBalloons::FestivalBalloons(KVB::StorageDictionary storage,
                                   std::shared_ptr<FestivalBalloonsProperties> properties)
    : TypedFestivalActivity(std::move(properties), storage),
      _remainingRewards(storage.GetStorageDict(RemainingBalloonRewardsKey)) {}

KVB::StorageDictionary FestivalBalloons::Serialize() {
    KVB::StorageDictionary storage = FestivalActivity::Serialize();
    // Reserved amounts are still part of this figure, so saving it alone brings them back on load.
    storage.Set(RemainingBalloonRewardsKey, _remainingRewards);
    return storage;
}

FestivalCurrency FestivalBalloons::GetRandomReward(int maxAmount) {
    // With 10 left and 4 reserved, 6 can be drawn. Currencies at 0 are dropped so that the random
    // pick cannot land on one.
    const FestivalCurrencies available =
        (_remainingRewards - _distributedRewards).Filter([](const std::string&, std::int64_t amount) {
            return amount > 0;
        });
    if (available.KeyCount() == 0)
        return FestivalCurrency::Empty(FestivalCurrencyType::Citizen);
    const FestivalCurrency picked = available.GetCurrency(Engine::Random::Range(0, available.KeyCount()));
    // The upper bound is excluded: a maxAmount of 5 draws 1 to 4, and if the draw is 4 with 3
    // available, the reward is 3.
    const std::int64_t draw = maxAmount >= 2 ? Engine::Random::Range(1, maxAmount) : 1;
    const FestivalCurrency reward(picked, std::min(picked.Amount(), draw));
    _distributedRewards = _distributedRewards + reward;
    return reward;
}

void FestivalBalloons::ReturnNotCollectedReward(const FestivalCurrency& reward) {
    _distributedRewards = _distributedRewards - reward;
}

// Lowers both sides, so what can be drawn stays the same: 10 - 4 before, 6 - 0 after.
void FestivalBalloons::ConsumeCollectedReward(const FestivalCurrency& reward) {
    _distributedRewards = _distributedRewards - reward;
    _remainingRewards = _remainingRewards - reward;
}

} // namespace KVBFestivalSystem
