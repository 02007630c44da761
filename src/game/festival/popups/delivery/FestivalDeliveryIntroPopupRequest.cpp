/*
 * Bundles what the delivery intro needs for FestivalDeliveryIntroPopupState: shared ownership of
 * the delivery and of its messages, and the callback that the state takes over when it opens.
 */
#include "game/festival/popups/delivery/FestivalDeliveryIntroPopupRequest.h"

#include "game/festival/popups/delivery/FestivalDeliveryIntroPopupState.h"

namespace KVBFestivalSystem {

FestivalDeliveryIntroPopupRequest::FestivalDeliveryIntroPopupRequest(
    std::shared_ptr<FestivalDeliveryRequirement> delivery,
    std::shared_ptr<const FestivalCharacterDeliveryIntroMessageProperties> messages, Action closedCallback)
    : PopupRequest(typeid(FestivalDeliveryIntroPopupState), true), _delivery(std::move(delivery)),
      _messages(std::move(messages)), _closedCallback(std::move(closedCallback)) {}

} // namespace KVBFestivalSystem
