/*
 * Keeps the actions that came with a message and runs the right one when the popup closes. The
 * buttons, the backdrop and the back key all end in Answer, which drops the unanswered action. A
 * close begun elsewhere still finds that action and runs it after the caller's callback.
 */
#include "game/interface/popups/GenericPopupState.h"

#include "game/interface/popups/GenericPopupRequest.h"
#include "game/interface/popups/GenericPopupView.h"

void GenericPopupState::OpenPopup(const PopupRequest& request) {
    const auto& message = dynamic_cast<const GenericPopupRequest&>(request);
    _greenButtonAction = message.GreenAction();
    _redButtonAction = message.RedAction();
    _closeAction = message.CloseAction();
    // A popup stacked on a message that is still open may ask for another, which takes its place.
    const Action replaced = std::exchange(_unansweredAction, message.UnansweredAction());
    ViewAs<GenericPopupView>().UpdateInfo(message.Title(), message.Bodytext(), message.Greentext(), message.Redtext(),
                                          message.Icon(), message.Dismissable(), message.GreenPaysGold());
    ViewAs<GenericPopupView>().ShowAsWarning(message.Destructive());
    // Runs last, so that whatever it opens finds the new message already in place.
    replaced();
}

void GenericPopupState::ClosePopup(Action callback, bool animate, bool synchronous) {
    // The base ignores a close while another is under way, so the action must not be moved into a
    // callback that would be dropped.
    if (!Closed() && _unansweredAction)
        callback = [callback = std::move(callback), unanswered = std::exchange(_unansweredAction, {})] {
            callback();
            unanswered();
        };
    PopupBaseState::ClosePopup(std::move(callback), animate, synchronous);
}

void GenericPopupState::DismissPopup() {
    if (ViewAs<GenericPopupView>().Dismissable())
        CloseButton();
}

void GenericPopupState::Answer(const Action& action) {
    if (Closed())
        return;
    // Cleared before the close, or ClosePopup would run it after the chosen action.
    _unansweredAction = {};
    ClosePopup(action);
}
