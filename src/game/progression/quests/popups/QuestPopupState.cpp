/*
 * Opens the quest popup on its daily or its ongoing tab, whichever the request asks for.
 */
#include "game/progression/quests/popups/QuestPopupState.h"

#include "game/progression/quests/QuestPopupRequest.h"
#include "game/progression/quests/popups/QuestPopupView.h"

void QuestPopupState::OpenPopup(const PopupRequest& request) {
    // A request of another type makes this cast to a reference throw std::bad_cast.
    if (dynamic_cast<const QuestPopupRequest&>(request).OpenDailyQuests())
        ViewAs<QuestPopupView>().ShowDailyQuests();
    else
        ViewAs<QuestPopupView>().ShowOngoingQuests();
}
