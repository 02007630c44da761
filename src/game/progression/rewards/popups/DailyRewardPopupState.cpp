/*
 * Passes the requested streak to the view and remembers its day, so that collecting pays the day
 * shown rather than whichever is current by then.
 */
#include "game/progression/rewards/popups/DailyRewardPopupState.h"

#include "game/progression/rewards/DailyRewardPopupRequest.h"
#include "game/progression/rewards/DailyRewardsManager.h"
#include "game/progression/rewards/popups/DailyRewardPopupView.h"
#include "game/shell/audio/KVBAudioManager.h"

void DailyRewardPopupState::OpenPopup(const PopupRequest& request) {
    const auto& rewards = dynamic_cast<const DailyRewardPopupRequest&>(request);
    _day = rewards.Day();
    ViewAs<DailyRewardPopupView>().UpdateView(rewards.Streak(), rewards.DayIndex());
}

void DailyRewardPopupState::Collect() const {
    KVBAudioManager::Instance()->PlayClip(KVBEnums::Clip::QuestComplete);
    // The manager ignores a day already paid, so a repeated call plays the sound but pays nothing
    // more.
    DailyRewardsManager::Instance()->Collect(_day);
}
