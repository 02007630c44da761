#pragma once

#include "game/interface/popups/PopupBaseState.h"

namespace KVBFestivalSystem {

/// The characters of a delivery introduce themselves, one after the other.
class FestivalDeliveryIntroPopupState final : public PopupBaseState {
public:
    void OpenPopup(const PopupRequest& request) override;
    using PopupBaseState::ClosePopup;
    void ClosePopup(Action callback, bool animate, bool synchronous) override;
    /// The back key hurries the bubbles as the close button does.
    void DismissPopup() override;

private:
    Action _closedCallback;
};

} // namespace KVBFestivalSystem
