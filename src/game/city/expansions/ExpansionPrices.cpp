/*
 * Works out what a block costs in cash and in gold, how the gold price drifts from one purchase to
 * the next, and what the chest holds.
 */
#include "game/city/expansions/ExpansionPrices.h"

#include "engine/Random.h"

#include <algorithm>

namespace ExpansionPrices {
namespace {

Decimal RoundUpTo(Decimal amount, Decimal step) {
    return step * (amount / step).Ceiling();
}

} // namespace

Decimal Cash(Decimal amount) {
    if (amount <= MinimumCash)
        return MinimumCash;
    Decimal step = 5;
    // The step grows tenfold with each digit: 123456 gets a step of 5000 and becomes 125000.
    for (Decimal limit = 1000; limit <= amount; limit *= 10)
        step *= 10;
    return RoundUpTo(amount, step);
}

Decimal Gold(Decimal fraction, int goldCostCounter) {
    // A counter of 0 makes a whole block cost 25 gold; from -3 down it stays at 10.
    return RoundUpTo(fraction * std::max(10, 5 * goldCostCounter + 25), 5);
}

int NextGoldCostCounter(int counter, bool paidWithGold) {
    // Paying with gold lifts a counter of -8 straight to -3, so a long run of cash purchases need
    // not be undone step by step.
    return paidWithGold ? std::max(-3, counter + 1) : counter - 1;
}

int ChestReward(int blocksGained, bool paidWithGold) {
    // The first block and every tenth are milestones; a count below zero is taken as 0 and is one
    // too.
    const bool isMilestone = blocksGained == 1 || std::max(blocksGained, 0) % 10 == 0;
    return (isMilestone ? 10 : Engine::Random::Range(2, 6)) * (paidWithGold ? 2 : 1);
}

Decimal ProfitBasis::CashCost() const {
    Decimal potential = minProfitPerHour.Truncate();
    // Both divisions drop the remainder: 1000 an hour from 30 used cells is 33 a cell, and 21
    // unused cells count as 10, which gives 33 * 40 = 1320.
    if (profitPerHour > potential && usedElements > 0)
        potential = Decimal(profitPerHour.ToInt64() / usedElements) * (usedElements + unusedElements / 2);
    return potential * (baseRoi + extraRoi * std::max(0, blocksGained)) * 0.7_m;
}

} // namespace ExpansionPrices
