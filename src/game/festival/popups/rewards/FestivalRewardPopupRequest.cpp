/*
 * Ties the popup to a requirement that it follows without owning, and carries the action that pays
 * the reward.
 */
#include "game/festival/popups/rewards/FestivalRewardPopupRequest.h"

#include "game/festival/popups/rewards/FestivalRewardPopupState.h"
#include "game/festival/requirements/FestivalRewardAcceptedRequirement.h"

namespace KVBFestivalSystem {

FestivalRewardPopupRequest::FestivalRewardPopupRequest(FestivalRewardAcceptedRequirement& requirement,
                                                       Action claimReward)
    : PopupRequest(typeid(FestivalRewardPopupState), true), _requirement(&requirement),
      _claimReward(std::move(claimReward)) {}

// The requirement itself serves as the source, so this is null once the requirement is gone.
const Tracked* FestivalRewardPopupRequest::WalletRewardEarnSource() const {
    return _requirement.Get();
}

} // namespace KVBFestivalSystem
