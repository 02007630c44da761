/*
 * Names FestivalRewardInfoPopupState as the state that handles the request, and shares ownership
 * of the properties until it is shown.
 */
#include "game/festival/popups/rewards/FestivalRewardInfoPopupRequest.h"

#include "game/festival/popups/rewards/FestivalRewardInfoPopupState.h"

namespace KVBFestivalSystem {

FestivalRewardInfoPopupRequest::FestivalRewardInfoPopupRequest(
    std::shared_ptr<const KVBFestivalSystem::FestivalProperties> props)
    : PopupRequest(typeid(FestivalRewardInfoPopupState), false), _props(std::move(props)) {}

} // namespace KVBFestivalSystem
