#pragma once

#include "game/interface/popups/PopupBaseState.h"

class ExpansionBlock;

/// Sells a block of land.
class BuyExpansionPopupState final : public PopupBaseState {
public:
    using PopupBaseState::Enter;
    void Enter(State* oldState) override;
    void OpenPopup(const PopupRequest& request) override;

    /// The payment is made once the popup has closed.
    void BuyWith(std::string_view currency);

private:
    Handle<ExpansionBlock> _block;
};
