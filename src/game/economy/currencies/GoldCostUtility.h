#pragma once

#include "base/Decimal.h"

/// What time, and missing cash, cost in gold.
namespace GoldCostUtility {

/// From 1 for up to an hour, even for no time at all, to 30 for more than 380 hours.
Decimal GetSpeedupCostGoldForSeconds(std::int64_t seconds);
/// The share of `maxGoldCost` that is missing of the price, rounded up.
Decimal GetGoldCostForMissingCash(Decimal currentCash, Decimal cashCost, int maxGoldCost);

} // namespace GoldCostUtility
