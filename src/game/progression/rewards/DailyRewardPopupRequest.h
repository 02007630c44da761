#pragma once

#include "game/interface/popups/PopupRequest.h"
#include "game/progression/rewards/DailyReward.h"

/// Asks for a streak of daily rewards to be shown. Closing the popup collects the reward of the day that it shows.
class DailyRewardPopupRequest final : public PopupRequest {
public:
    DailyRewardPopupRequest(std::vector<DailyReward> streak, int dayIndex, int streakIndex = 0);

    const std::vector<DailyReward>& Streak() const { return _streak; }
    int DayIndex() const { return _day.dayIndex; }
    const DailyRewardDay& Day() const { return _day; }

private:
    std::vector<DailyReward> _streak;
    DailyRewardDay _day;
};
