#pragma once

#include "base/Event.h"
#include "game/interface/popups/PopupBaseState.h"

#include <memory>

namespace KVBFestivalSystem {

class FestivalRewardAcceptedRequirement;

/// The end of a festival. Only its button closes it, and that claims the reward, as the back key does too.
class FestivalRewardPopupState final : public PopupBaseState {
public:
    void OpenPopup(const PopupRequest& request) override;
    using PopupBaseState::ClosePopup;
    void ClosePopup(Action callback, bool animate, bool synchronous) override;
    void DismissPopup() override { OnClaimReward(); }

    void OnClaimReward();

private:
    void OnDestroy() override;
    void OnRewardChanged();
    void Forget();

    Handle<FestivalRewardAcceptedRequirement> _requirement;
    Action _claimReward;
    Subscription _rewardChanges;
};

} // namespace KVBFestivalSystem
