/*
 * Shows a single character message and runs the request's callback on the way out. The callback is
 * copied at opening and spent in ClosePopup, before the base class closes the popup.
 */
#include "game/festival/popups/characters/FestivalCharacterMessagePopupState.h"

#include "game/festival/popups/characters/FestivalCharacterPopupRequests.h"
#include "game/festival/popups/characters/FestivalCharacterPopupViews.h"

namespace KVBFestivalSystem {

void FestivalCharacterMessagePopupState::OpenPopup(const PopupRequest& request) {
    const auto& message = dynamic_cast<const FestivalCharacterMessagePopupRequest&>(request);
    _closedCallback = message.ClosedCallback();
    ViewAs<FestivalCharacterMessagePopupView>().UpdateInfo(message.FestivalCharacter(), message.Message());
}

void FestivalCharacterMessagePopupState::ClosePopup(Action callback, bool animate, bool synchronous) {
    // Emptying the field before the call keeps a callback that closes the popup again from running
    // twice.
    if (!Closed() && _closedCallback)
        std::exchange(_closedCallback, {})();
    PopupBaseState::ClosePopup(std::move(callback), animate, synchronous);
}

} // namespace KVBFestivalSystem
