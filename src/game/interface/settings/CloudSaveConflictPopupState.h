#pragma once

#include "game/interface/popups/PopupBaseState.h"

/// Asks which of two cities to keep. Unlike in other popups, the choice is carried out before the popup closes.
class CloudSaveConflictPopupState final : public PopupBaseState {
public:
    void OpenPopup(const PopupRequest& request) override;

    void ChooseCloud() { Choose(_cloudAction); }
    void ChooseLocal() { Choose(_localAction); }

private:
    void Choose(Action action);

    Action _cloudAction;
    Action _localAction;
};
