#pragma once

#include "engine/scene/Object.h"
#include "game/interface/popups/PopupBaseView.h"
#include "game/progression/rewards/DailyReward.h"

/// A streak as a row of days. However it is closed, today's reward is collected.
class DailyRewardPopupView final : public PopupBaseView {
public:
    void Build() override;
    void Close() override;

    void UpdateView(const std::vector<DailyReward>& streak, int currentIndex);
    void CollectItem() { OnCloseClicked(); }

private:
    Handle<Engine::Object> _days;
};
