/*
 * Passes a request on to the popup's view and closes the open page along with the view.
 */
#include "game/festival/popups/main/FestivalPopupState.h"

#include "game/festival/popups/main/FestivalPopupRequest.h"
#include "game/festival/popups/main/FestivalPopupView.h"

namespace KVBFestivalSystem {

void FestivalPopupState::Leave(State* newState, bool closeView) {
    PopupBaseState::Leave(newState, closeView);
    if (closeView)
        ViewAs<FestivalPopupView>().Contents().CloseCurrentContent();
}

void FestivalPopupState::OpenPopup(const PopupRequest& request) {
    const auto& festivalRequest = dynamic_cast<const FestivalPopupRequest&>(request);
    auto& view = ViewAs<FestivalPopupView>();
    // Has to come before OpenContent, since it stores the parameters that the content manager
    // fetches from the view for a page.
    view.UpdateContentsState(festivalRequest);
    view.OpenContent(festivalRequest);
}

} // namespace KVBFestivalSystem
