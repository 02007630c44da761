#pragma once

#include "game/interface/popups/PopupRequest.h"

/// Asks for the list of quests, on its daily or its ongoing tab.
class QuestPopupRequest final : public PopupRequest {
public:
    explicit QuestPopupRequest(bool openDailyQuests);

    bool OpenDailyQuests() const { return _openDailyQuests; }

private:
    bool _openDailyQuests;
};
