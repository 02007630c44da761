#pragma once

#include "game/interface/popups/PopupBaseView.h"
#include "game/progression/rewards/popups/RewardAmounts.h"

/// A gift of cash and gold. Only its own buttons close it.
class ReceiveRewardPopupView final : public PopupBaseView {
public:
    void Build() override;
    void OnBlackOverlayClicked() override {}

    void UpdateCurrencies(const TALMOEngine::Currencies& reward) const { _amounts.Show(reward); }

private:
    RewardAmounts _amounts;
};
