/*
 * Hands the delivery and its messages to the view, and holds the request's callback until closing.
 * The callback is stored before the view is filled, because a view with nothing to show asks to
 * close at once.
 */
#include "game/festival/popups/delivery/FestivalDeliveryIntroPopupState.h"

#include "game/festival/popups/delivery/FestivalDeliveryIntroPopupRequest.h"
#include "game/festival/popups/delivery/FestivalDeliveryIntroPopupView.h"

namespace KVBFestivalSystem {

void FestivalDeliveryIntroPopupState::OpenPopup(const PopupRequest& request) {
    const auto& intro = dynamic_cast<const FestivalDeliveryIntroPopupRequest&>(request);
    _closedCallback = intro.ClosedCallback();
    ViewAs<FestivalDeliveryIntroPopupView>().UpdateDeliveryMessages(intro.Delivery().get(),
                                                                    intro.DeliveryCharacterMessageProperties().get());
}

void FestivalDeliveryIntroPopupState::ClosePopup(Action callback, bool animate, bool synchronous) {
    // The member is emptied before the call, so the callback cannot run twice, even if it leads
    // back into ClosePopup.
    if (!Closed() && _closedCallback)
        std::exchange(_closedCallback, {})();
    PopupBaseState::ClosePopup(std::move(callback), animate, synchronous);
}

void FestivalDeliveryIntroPopupState::DismissPopup() {
    PopupView().OnCloseClicked();
}

} // namespace KVBFestivalSystem
