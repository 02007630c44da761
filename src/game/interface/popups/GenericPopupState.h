#pragma once

#include "game/interface/popups/PopupBaseState.h"

/// The message popup that a `GenericPopupRequest` asks for.
class GenericPopupState final : public PopupBaseState {
public:
    void OpenPopup(const PopupRequest& request) override;
    void DismissPopup() override;

    void GreenButton() { ClosePopup(_greenButtonAction); }
    void RedButton() { ClosePopup(_redButtonAction); }
    void CloseButton() { ClosePopup(_closeAction); }

private:
    Action _greenButtonAction;
    Action _redButtonAction;
    Action _closeAction;
};
