/*
 * Builds the request that leads to FestivalVideoRewardPopupState, named by its type id, and moves
 * the shared activity into it.
 */
#include "game/festival/popups/rewards/FestivalVideoRewardPopupRequest.h"

#include "game/festival/popups/rewards/FestivalVideoRewardPopupState.h"

namespace KVBFestivalSystem {

FestivalVideoRewardPopupRequest::FestivalVideoRewardPopupRequest(
    std::shared_ptr<KVBFestivalSystem::FestivalVideoWatching> activity)
    : PopupRequest(typeid(FestivalVideoRewardPopupState), false), _activity(std::move(activity)) {}

} // namespace KVBFestivalSystem
