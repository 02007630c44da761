#pragma once

#include "game/interface/popups/PopupBaseState.h"

/// The popup of the daily rewards.
class DailyRewardPopupState final : public PopupBaseState {
public:
    void OpenPopup(const PopupRequest& request) override;
    void Collect() const;
};
