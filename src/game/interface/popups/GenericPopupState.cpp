#include "game/interface/popups/GenericPopupState.h"

#include "game/interface/popups/GenericPopupRequest.h"
#include "game/interface/popups/GenericPopupView.h"

void GenericPopupState::OpenPopup(const PopupRequest& request) {
    const auto& message = dynamic_cast<const GenericPopupRequest&>(request);
    _greenButtonAction = message.GreenAction();
    _redButtonAction = message.RedAction();
    _closeAction = message.CloseAction();
    ViewAs<GenericPopupView>().UpdateInfo(message.Title(), message.Bodytext(), message.Greentext(), message.Redtext(),
                                          message.Icon(), message.Dismissable(), message.GreenPaysGold());
    ViewAs<GenericPopupView>().ShowAsWarning(message.Destructive());
}

void GenericPopupState::DismissPopup() {
    if (ViewAs<GenericPopupView>().Dismissable())
        CloseButton();
}
