#pragma once

#include "game/interface/popups/PopupBaseState.h"

/// The two starter packs, side by side, with the time that is left to buy them.
class StarterDealsPopupState final : public PopupBaseState {
public:
    void OpenPopup(const PopupRequest& request) override;
};
