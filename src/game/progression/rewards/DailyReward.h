#pragma once

#include "base/Decimal.h"

#include <vector>

/// What one day of a streak gives.
struct DailyReward {
    /// In place of a currency: the experience that so many levels take.
    static constexpr std::string_view LevelUp = "LevelUp";

    /// The streaks of the content, none of them empty.
    static std::vector<std::vector<DailyReward>> LoadStreaks();
    /// The player level from which the rewards come.
    static int LoadMinimumLevel();

    void CollectReward() const;

    std::string Currency;
    Decimal Value;
};

/// Which day of which streak a reward belongs to. Streaks are counted as they are begun, so no two days are alike.
struct DailyRewardDay {
    int streakIndex = 0;
    int dayIndex = 0;

    bool operator==(const DailyRewardDay&) const = default;
};
