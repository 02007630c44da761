#include "game/festival/popups/rewards/FestivalRewardPopupRequest.h"

#include "game/festival/popups/rewards/FestivalRewardPopupState.h"
#include "game/festival/requirements/FestivalRewardAcceptedRequirement.h"

namespace KVBFestivalSystem {

FestivalRewardPopupRequest::FestivalRewardPopupRequest(std::shared_ptr<FestivalRewardAcceptedRequirement> requirement,
                                                       Action claimReward)
    : PopupRequest(typeid(FestivalRewardPopupState), true), _requirement(std::move(requirement)),
      _claimReward(std::move(claimReward)) {}

const Tracked* FestivalRewardPopupRequest::WalletRewardEarnSource() const {
    return _requirement.get();
}

} // namespace KVBFestivalSystem
