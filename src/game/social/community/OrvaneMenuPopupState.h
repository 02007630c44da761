#pragma once

#include "game/interface/popups/PopupBaseState.h"

/// The community menu. It shows the friend code as soon as the game server has given one.
class OrvaneMenuPopupState final : public PopupBaseState {
public:
    using PopupBaseState::Enter;
    using PopupBaseState::Leave;
    void Enter(State* oldState) override;
    void Leave(State* newState) override;

    void OpenGiftsPopup();
    void OpenMoreGamesPopup();
    void OpenNewsletterPopup();
    void ShowFAQ();
    void OnPullRequestCompleted();

private:
    bool _handlerRegistered = false;
};
