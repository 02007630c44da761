/*
 * Runs the popup for a watched video's reward, between the shared activity and the view. OpenPopup
 * takes the activity from the request, fills the view and then listens for changes in video
 * availability. The player either collects, which closes the popup, or starts another video, whose
 * result refreshes or closes it. Both ClosePopup and OnDestroy drop the activity, so a null
 * activity means that there is nothing left to act on.
 */
#include "game/festival/popups/rewards/FestivalVideoRewardPopupState.h"

#include "game/festival/activities/FestivalVideoWatching.h"
#include "game/festival/popups/rewards/FestivalVideoRewardPopupRequest.h"
#include "game/festival/popups/rewards/FestivalVideoRewardPopupView.h"

namespace KVBFestivalSystem {

void FestivalVideoRewardPopupState::OpenPopup(const PopupRequest& request) {
    // Drops the activity and subscription of an earlier opening before the new request is read.
    Forget();
    _festivalVideoWatching = dynamic_cast<const FestivalVideoRewardPopupRequest&>(request).FestivalVideoWatching();
    if (!_festivalVideoWatching)
        return;
    UpdateView();
    _availabilityChanges = _festivalVideoWatching->VideoAvailabilityChangedEvent.Subscribe(
        Bind(this, &FestivalVideoRewardPopupState::OnVideoAvailabilityChanged));
}

void FestivalVideoRewardPopupState::UpdateView() {
    const FestivalVideoWatching& activity = *_festivalVideoWatching;
    if (!activity.VideoWatchReward())
        return;
    ViewAs<FestivalVideoRewardPopupView>().UpdateView(*activity.VideoWatchReward(), activity.CanMultiplyReward(),
                                                      activity.VideoRewardMultiplier(), activity.CanShowVideoAd());
}

void FestivalVideoRewardPopupState::OnVideoAvailabilityChanged() {
    // While an ad runs the view stays as it is; OnVideoFinished refreshes it directly, without
    // passing this check.
    if (_festivalVideoWatching && !_isShowingAd)
        UpdateView();
}

void FestivalVideoRewardPopupState::CollectVideoReward() {
    if (Closed() || !_festivalVideoWatching)
        return;
    // Must come before closing, because the ClosePopup override clears _festivalVideoWatching.
    _festivalVideoWatching->CollectVideoReward();
    ClosePopup();
}

void FestivalVideoRewardPopupState::ShowVideoAd() {
    if (Closed() || !_festivalVideoWatching || _isShowingAd)
        return;
    // Raised before the call, so an availability change during the start of the ad doesn't redraw
    // the popup.
    _isShowingAd = true;
    // A video that is refused never calls back, and availability changes must still show then.
    if (!_festivalVideoWatching->ShowVideoAd(Bind(this, &FestivalVideoRewardPopupState::OnVideoFinished)))
        _isShowingAd = false;
}

void FestivalVideoRewardPopupState::OnVideoFinished(bool success, bool) {
    // If the popup was closed during the ad, the activity is null and Closed() holds, so neither
    // branch runs.
    if (success && _festivalVideoWatching)
        UpdateView();
    else if (!Closed())
        ClosePopup();
    _isShowingAd = false;
}

void FestivalVideoRewardPopupState::ClosePopup(Action callback, bool animate, bool synchronous) {
    Forget();
    PopupBaseState::ClosePopup(std::move(callback), animate, synchronous);
}

void FestivalVideoRewardPopupState::OnDestroy() {
    Forget();
    PopupBaseState::OnDestroy();
}

void FestivalVideoRewardPopupState::Forget() {
    _availabilityChanges.Cancel();
    _festivalVideoWatching = nullptr;
}

} // namespace KVBFestivalSystem
