#pragma once

#include "game/interface/popups/PopupRequest.h"
#include "game/progression/rewards/DailyReward.h"

/// Asks for a streak of daily rewards to be shown. Closing the popup collects today's.
class DailyRewardPopupRequest final : public PopupRequest {
public:
    DailyRewardPopupRequest(std::vector<DailyReward> streak, int dayIndex);

    const std::vector<DailyReward>& Streak() const { return _streak; }
    int DayIndex() const { return _dayIndex; }

private:
    std::vector<DailyReward> _streak;
    int _dayIndex;
};
