#pragma once

#include "game/interface/popups/PopupBaseState.h"

namespace KVBFestivalSystem {

/// A festival character's introduction, read on or skipped. Exactly one of its three actions runs.
class FestivalBuildingIntroPopupState final : public PopupBaseState {
public:
    void OpenPopup(const PopupRequest& request) override;
    using PopupBaseState::ClosePopup;
    void ClosePopup(Action callback, bool animate, bool synchronous) override;

    void NextClicked();
    void SkipClicked();

private:
    void Run(Action& chosen);

    Action _nextCallback;
    Action _skipCallback;
    Action _closedCallback;
};

} // namespace KVBFestivalSystem
