/*
 * Offers a video and, once it has been watched, asks for the reward popup. OnSetup looks up the
 * video activity, OnContentOpened sets the button by whether a video can be shown, and a click
 * starts it. Setup must come before opening, because the button's state depends on the activity
 * found.
 */
#include "game/festival/popups/tabs/WatchVideoContent.h"

#include "game/festival/activities/FestivalVideoWatching.h"
#include "game/festival/core/FestivalSystemManager.h"
#include "game/festival/popups/rewards/FestivalVideoRewardPopupRequest.h"
#include "game/interface/kit/Kit.h"
#include "game/interface/popups/PopupManager.h"
#include "game/interface/widgets/InteractableButton.h"

namespace KVBFestivalSystem {

using namespace Kit;

Node WatchVideoContent::Make() {
    return Node("WatchVideo").Hidden().With([](Engine::Object& object) { object.Add<WatchVideoContent>().Build(); });
}

void WatchVideoContent::Build() {
    Column(
        TallSpacer(),
        Stack(Rays(240).At(Anchor::MiddleCenter), Icon("icons/video_big", 128).At(Anchor::MiddleCenter)).Size(240, 190),
        Body("festival.video_offer"),
        TextButton(Tone::Green, "icons/video", "festival.watch_video",
                   Bind(this, &WatchVideoContent::OnWatchButtonClicked))
            .Named("Watch")
            .As(&_greenButton),
        TallSpacer())
        .Spacing(16)
        .Furnish(Owner());
}

void WatchVideoContent::OnSetup(const ContentParams&) {
    const FestivalSystemManager* manager = FestivalSystemManager::InstanceIfAvailable();
    // The activity is looked up anew at each setup, so one from an earlier festival or phase is
    // replaced, by null if there is none.
    _festivalVideoActivity = manager ? manager->GetFirstActivity<FestivalVideoWatching>() : nullptr;
}

void WatchVideoContent::OnContentOpened() {
    // The state is read only on opening; nothing here refreshes the button while the tab stays
    // open.
    _greenButton->SetInteractable(_festivalVideoActivity && _festivalVideoActivity->CanShowVideoAd());
}

void WatchVideoContent::OnWatchButtonClicked() {
    // The method is public, so it checks the button's state itself instead of relying on the
    // button to hold back clicks.
    if (!_festivalVideoActivity || !_greenButton->Interactable())
        return;
    // The callback holds the activity weakly and does not capture the tab. It can therefore run
    // after the tab is gone, does not keep the activity alive, and asks for the reward only if the
    // video succeeded and the activity still exists.
    const std::weak_ptr<FestivalVideoWatching> activity = _festivalVideoActivity;
    _festivalVideoActivity->ShowVideoAd([activity](bool success, bool) {
        if (const auto watched = activity.lock(); success && watched)
            PopupManager::Instance()->RequestPopup(FestivalVideoRewardPopupRequest(watched));
    });
}

} // namespace KVBFestivalSystem
