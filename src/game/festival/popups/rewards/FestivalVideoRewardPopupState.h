#pragma once

#include "base/Event.h"
#include "game/interface/popups/PopupBaseState.h"

#include <memory>

namespace KVBFestivalSystem {

class FestivalVideoWatching;

/// The reward of a festival video, which the player collects, or multiplies by watching a second one. The back key
/// collects it too, so that it is never left behind.
class FestivalVideoRewardPopupState final : public PopupBaseState {
public:
    void OpenPopup(const PopupRequest& request) override;
    using PopupBaseState::ClosePopup;
    void ClosePopup(Action callback, bool animate, bool synchronous) override;
    void DismissPopup() override { CollectVideoReward(); }

    void CollectVideoReward();
    void ShowVideoAd();

private:
    void OnDestroy() override;
    void UpdateView();
    void OnVideoAvailabilityChanged();
    void OnVideoFinished(bool success, bool clicked);
    void Forget();

    std::shared_ptr<FestivalVideoWatching> _festivalVideoWatching;
    bool _isShowingAd = false;
    Subscription _availabilityChanges;
};

} // namespace KVBFestivalSystem
