#include "game/economy/currencies/GoldCostUtility.h"

#include "base/Math.h"

namespace {

constexpr int MaxGoldCost = 30;

/// From the third on, each gold buys one hour more than the one before it did.
constexpr std::int64_t MaxSeconds(int gold) {
    return std::int64_t{3600} * (gold == 1 ? 1 : 2 + (gold - 2) * (gold - 1) / 2);
}

} // namespace

Decimal GoldCostUtility::GetSpeedupCostGoldForSeconds(std::int64_t seconds) {
    int gold = 1;
    while (gold < MaxGoldCost && MaxSeconds(gold) < seconds)
        ++gold;
    return gold;
}

Decimal GoldCostUtility::GetGoldCostForMissingCash(Decimal currentCash, Decimal cashCost, int maxGoldCost) {
    if (cashCost <= 0)
        return 0;
    const float missing = Math::Clamp01(1 - (currentCash / cashCost).ToFloat());
    return static_cast<int>(std::ceil(missing * static_cast<float>(maxGoldCost)));
}
