#pragma once

#include "game/interface/popups/PopupBaseState.h"

namespace KVBFestivalSystem {

/// One message of a festival character. Its callback runs once, however it closes.
class FestivalCharacterMessagePopupState final : public PopupBaseState {
public:
    void OpenPopup(const PopupRequest& request) override;
    using PopupBaseState::ClosePopup;
    void ClosePopup(Action callback, bool animate, bool synchronous) override;

private:
    Action _closedCallback;
};

} // namespace KVBFestivalSystem
