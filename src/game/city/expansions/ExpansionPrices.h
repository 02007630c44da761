#pragma once

#include "base/Decimal.h"

/// The arithmetic of buying land.
namespace ExpansionPrices {

inline constexpr int MinimumCash = 50000;

/// Rounds up to a multiple of 5 in the third digit.
Decimal Cash(Decimal amount);
/// For a block of which that fraction can be built on.
Decimal Gold(Decimal fraction, int goldCostCounter);
/// Paying with gold makes the next block dearer in gold, and paying with cash cheaper.
int NextGoldCostCounter(int counter, bool paidWithGold);
/// The gold in the chest of a block that brings those gained since the island's start to that number.
int ChestReward(int blocksGained, bool paidWithGold);

/// What a city that began before there was a table of costs pays: some hours of the profit that its land could make.
struct ProfitBasis {
    Decimal profitPerHour;
    int usedElements = 0;
    int unusedElements = 0;
    int blocksGained = 0;
    Decimal minProfitPerHour;
    Decimal baseRoi;
    Decimal extraRoi;

    /// Of a whole block, before rounding.
    Decimal CashCost() const;
};

} // namespace ExpansionPrices
