#pragma once

#include "game/interface/popups/PopupBaseState.h"
#include "game/progression/rewards/DailyReward.h"

/// The popup of the daily rewards.
class DailyRewardPopupState final : public PopupBaseState {
public:
    void OpenPopup(const PopupRequest& request) override;
    /// What the popup shows: also when the day has passed meanwhile, and another has begun.
    void Collect() const;

private:
    DailyRewardDay _day;
};
