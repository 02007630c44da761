/*
 * Runs the introduction popup: opening copies the three actions from the request and fills the
 * view, and the first way out decides which action runs. Both buttons go through Run, while any
 * other closing reaches ClosePopup with the close action still set.
 */
#include "game/festival/popups/characters/FestivalBuildingIntroPopupState.h"

#include "game/festival/popups/characters/FestivalCharacterPopupRequests.h"
#include "game/festival/popups/characters/FestivalCharacterPopupViews.h"

namespace KVBFestivalSystem {

void FestivalBuildingIntroPopupState::OpenPopup(const PopupRequest& request) {
    const auto& intro = dynamic_cast<const FestivalBuildingIntroPopupRequest&>(request);
    _nextCallback = intro.NextClicked();
    _skipCallback = intro.Skipclicked();
    _closedCallback = intro.CloseClicked();
    ViewAs<FestivalBuildingIntroPopupView>().UpdateInfo(intro.FestivalCharacter(), intro.Message(), intro.Icon());
}

void FestivalBuildingIntroPopupState::NextClicked() {
    Run(_nextCallback);
}

void FestivalBuildingIntroPopupState::SkipClicked() {
    Run(_skipCallback);
}

void FestivalBuildingIntroPopupState::Run(Action& chosen) {
    if (Closed() || !chosen)
        return;
    // `chosen` refers to one of the fields cleared below, so the action is moved to a local first.
    // With all three empty, the closing that follows finds no close action to run.
    const Action callback = std::exchange(chosen, {});
    _nextCallback = {};
    _skipCallback = {};
    _closedCallback = {};
    callback();
    ClosePopup();
}

void FestivalBuildingIntroPopupState::ClosePopup(Action callback, bool animate, bool synchronous) {
    _nextCallback = {};
    _skipCallback = {};
    // The field is emptied before the call, so an action that closes this popup again does not run
    // twice.
    if (!Closed() && _closedCallback)
        std::exchange(_closedCallback, {})();
    PopupBaseState::ClosePopup(std::move(callback), animate, synchronous);
}

} // namespace KVBFestivalSystem
