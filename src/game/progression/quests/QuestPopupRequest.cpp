/*
 * Names `QuestPopupState` as the popup to open and carries the chosen tab.
 */
#include "game/progression/quests/QuestPopupRequest.h"

#include "game/progression/quests/popups/QuestPopupState.h"

QuestPopupRequest::QuestPopupRequest(bool openDailyQuests)
    : PopupRequest(typeid(QuestPopupState), true), _openDailyQuests(openDailyQuests) {}
