/*
 * Hands the two levels to the view and runs the action of the chosen city before closing.
 */
#include "game/interface/settings/CloudSaveConflictPopupState.h"

#include "game/interface/settings/CloudSaveConflictPopupView.h"
#include "game/interface/settings/SettingsPopupRequests.h"

void CloudSaveConflictPopupState::OpenPopup(const PopupRequest& request) {
    const auto& conflict = dynamic_cast<const CloudSaveConflictPopupRequest&>(request);
    _cloudAction = conflict.RemoteAction();
    _localAction = conflict.LocalAction();
    ViewAs<CloudSaveConflictPopupView>().Set(conflict.CloudLevel(), conflict.PlayerLevel());
}

void CloudSaveConflictPopupState::Choose(Action action) {
    if (action) {
        // Both are cleared first, so a second tap during the closing animation finds no action to
        // run. The parameter is a copy and survives this.
        _cloudAction = _localAction = nullptr;
        action();
    }
    ClosePopup();
}
