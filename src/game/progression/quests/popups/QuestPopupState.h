#pragma once

#include "game/interface/popups/PopupBaseState.h"

/// The popup that lists the quests.
class QuestPopupState final : public PopupBaseState {
public:
    void OpenPopup(const PopupRequest& request) override;
};
