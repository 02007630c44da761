#pragma once

#include "game/interface/popups/PopupBaseState.h"

/// Celebrates a new level, and grants the pending reward when it is left.
class LevelUpPopupState final : public PopupBaseState {
public:
    using PopupBaseState::Enter;
    using PopupBaseState::Leave;
    void Enter(State* oldState) override;
    void Leave(State* newState) override;
    void OpenPopup(const PopupRequest& request) override;
};
