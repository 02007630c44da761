/*
 * Hands the request's festival properties to the view, and leaves the view as it was when the
 * request carries none.
 */
#include "game/festival/popups/rewards/FestivalRewardInfoPopupState.h"

#include "game/festival/popups/rewards/FestivalRewardInfoPopupRequest.h"
#include "game/festival/popups/rewards/FestivalRewardInfoPopupView.h"

namespace KVBFestivalSystem {

void FestivalRewardInfoPopupState::OpenPopup(const PopupRequest& request) {
    if (const auto& props = dynamic_cast<const FestivalRewardInfoPopupRequest&>(request).FestivalProperties())
        ViewAs<FestivalRewardInfoPopupView>().UpdateInfo(*props);
}

} // namespace KVBFestivalSystem
