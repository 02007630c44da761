/*
 * Carries a streak and the day to show to the daily reward popup.
 */
#include "game/progression/rewards/DailyRewardPopupRequest.h"

#include "game/progression/rewards/popups/DailyRewardPopupState.h"

// The day comes before the streak here, but after it in DailyRewardDay; both are ints, so a swap
// would compile.
DailyRewardPopupRequest::DailyRewardPopupRequest(std::vector<DailyReward> streak, int dayIndex, int streakIndex)
    : PopupRequest(typeid(DailyRewardPopupState), true), _streak(std::move(streak)), _day{streakIndex, dayIndex} {}
