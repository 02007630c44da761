#pragma once

#include "game/economy/currencies/Currencies.h"
#include "game/interface/popups/PopupBaseState.h"

/// Offers to finish every construction, upgrade and demolition on the island for gold.
class SpeedupPopupState final : public PopupBaseState {
public:
    using PopupBaseState::Enter;
    void Enter(State* oldState) override;
    void OpenPopup(const PopupRequest& request) override;

    /// Charges the price that is shown, unless all the work has ended since.
    void Confirm();
    void Cancel() { ClosePopup(); }

private:
    TALMOEngine::Currencies _cost;
};
