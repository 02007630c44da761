#pragma once

#include "game/interface/popups/PopupBaseState.h"

/// The message popup that a `GenericPopupRequest` asks for.
class GenericPopupState final : public PopupBaseState {
public:
    void OpenPopup(const PopupRequest& request) override;
    using PopupBaseState::ClosePopup;
    /// A close that none of the popup's own buttons began leaves the message unanswered.
    void ClosePopup(Action callback, bool animate, bool synchronous) override;
    void DismissPopup() override;

    void GreenButton() { Answer(_greenButtonAction); }
    void RedButton() { Answer(_redButtonAction); }
    void CloseButton() { Answer(_closeAction); }

private:
    void Answer(const Action& action);

    Action _greenButtonAction;
    Action _redButtonAction;
    Action _closeAction;
    Action _unansweredAction;
};
