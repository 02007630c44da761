#pragma once

#include "game/interface/popups/PopupBaseState.h"

namespace KVBFestivalSystem {

/// The festival popup: the running festival's deliveries, wallet, exchange, buildings and videos, a tab each.
class FestivalPopupState final : public PopupBaseState {
public:
    using PopupBaseState::Leave;
    /// Also closes the open tab, whenever the view closes.
    void Leave(State* newState, bool closeView) override;
    void OpenPopup(const PopupRequest& request) override;
};

} // namespace KVBFestivalSystem
