/*
 * Takes the end-of-festival popup from its request to the claim. OpenPopup keeps the requirement
 * and the claim action, fills the view and follows later changes of the reward. OnClaimReward runs
 * the action and closes the popup. Forget drops all of this and runs on opening, closing and
 * destruction alike.
 */
#include "game/festival/popups/rewards/FestivalRewardPopupState.h"

#include "game/festival/popups/rewards/FestivalRewardPopupRequest.h"
#include "game/festival/popups/rewards/FestivalRewardPopupView.h"
#include "game/festival/requirements/FestivalRewardAcceptedRequirement.h"

namespace KVBFestivalSystem {

void FestivalRewardPopupState::OpenPopup(const PopupRequest& request) {
    const auto& rewardRequest = dynamic_cast<const FestivalRewardPopupRequest&>(request);
    // Drops the subscription and the action of an earlier request before new ones are stored.
    Forget();
    _requirement = rewardRequest.RewardAcceptedRequirement();
    _claimReward = rewardRequest.ClaimReward();
    if (!_requirement)
        return;
    ViewAs<FestivalRewardPopupView>().Init(_requirement->Wallet(), _requirement->FestivalProperties(),
                                           _requirement->Reward(), rewardRequest.WalletRewardEarnSource(),
                                           _requirement->NumberOfStars(), _requirement->IsFestivalSuccess());
    // Subscribed after the view is filled, so a change updates a reward that is already in place.
    _rewardChanges = _requirement->RewardChangedEvent.Subscribe(Bind(this, &FestivalRewardPopupState::OnRewardChanged));
}

void FestivalRewardPopupState::OnRewardChanged() {
    if (_requirement)
        ViewAs<FestivalRewardPopupView>().UpdateCashReward(_requirement->Reward());
}

void FestivalRewardPopupState::OnClaimReward() {
    if (Closed() || !_requirement)
        return;
    // Cancelled before the claim, so that a reward change caused by the payment does not start the
    // view's cash count again.
    _rewardChanges.Cancel();
    // Moved into a local because closing the popup runs Forget, which clears the member. The
    // action thus outlives a close that happens while it runs.
    const Action claim = std::exchange(_claimReward, {});
    claim();
    ClosePopup();
}

void FestivalRewardPopupState::ClosePopup(Action callback, bool animate, bool synchronous) {
    Forget();
    PopupBaseState::ClosePopup(std::move(callback), animate, synchronous);
}

void FestivalRewardPopupState::OnDestroy() {
    Forget();
    PopupBaseState::OnDestroy();
}

void FestivalRewardPopupState::Forget() {
    _rewardChanges.Cancel();
    _requirement = nullptr;
    _claimReward = {};
}

} // namespace KVBFestivalSystem
