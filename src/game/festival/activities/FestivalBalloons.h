#pragma once

#include "game/festival/core/FestivalActivity.h"
#include "game/festival/properties/ActivityProperties.h"

namespace KVBFestivalSystem {

/// The pool from which currency balloons over the traffic are paid. What is on screen is held back from it until it is
/// collected or the balloon goes.
class FestivalBalloons final : public TypedFestivalActivity<FestivalBalloonsProperties> {
public:
    static constexpr std::string_view RemainingBalloonRewardsKey = "RemainingBalloonRewards";

    explicit FestivalBalloons(std::shared_ptr<FestivalBalloonsProperties> properties);
    /// What was on screen at the last quit is in the pool again.
    FestivalBalloons(KVB::StorageDictionary storage, std::shared_ptr<FestivalBalloonsProperties> properties);

    FestivalActivityType Type() const override { return FestivalActivityType::Balloons; }
    KVB::StorageDictionary Serialize() override;

    bool HasRewardsLeft() const { return !_remainingRewards.IsEmpty(); }
    const FestivalCurrencies& RemainingRewards() const { return _remainingRewards; }
    const FestivalCurrencies& DistributedRewards() const { return _distributedRewards; }

    /// Up to `maxAmount` - 1 of one currency that is left, or 1 for a `maxAmount` below 2; no citizens without any.
    FestivalCurrency GetRandomReward(int maxAmount);
    /// A balloon went uncollected.
    void ReturnNotCollectedReward(const FestivalCurrency& reward);
    /// A balloon was collected.
    void ConsumeCollectedReward(const FestivalCurrency& reward);

private:
    FestivalCurrencies _remainingRewards;
    FestivalCurrencies _distributedRewards;
};

} // namespace KVBFestivalSystem
