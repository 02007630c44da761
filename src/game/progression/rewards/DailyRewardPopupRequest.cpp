#include "game/progression/rewards/DailyRewardPopupRequest.h"

#include "game/progression/rewards/popups/DailyRewardPopupState.h"

DailyRewardPopupRequest::DailyRewardPopupRequest(std::vector<DailyReward> streak, int dayIndex)
    : PopupRequest(typeid(DailyRewardPopupState), true), _streak(std::move(streak)), _dayIndex(dayIndex) {}
