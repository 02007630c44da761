#pragma once

#include "game/interface/popups/PopupBaseState.h"

/// Grants a gift as it opens, and shows it.
class ReceiveRewardPopupState final : public PopupBaseState {
public:
    using PopupBaseState::Enter;
    void Enter(State* oldState) override;
    void OpenPopup(const PopupRequest& request) override;
};
