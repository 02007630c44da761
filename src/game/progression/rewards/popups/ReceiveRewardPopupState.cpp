/*
 * Gives the requested currencies as the popup opens and then shows the same amounts.
 */
#include "game/progression/rewards/popups/ReceiveRewardPopupState.h"

#include "game/analytics/Analytics.h"
#include "game/economy/KVBGameState.h"
#include "game/progression/rewards/ReceiveRewardPopupRequest.h"
#include "game/progression/rewards/popups/ReceiveRewardPopupView.h"

void ReceiveRewardPopupState::Enter(State* oldState) {
    PopupBaseState::Enter(oldState);
    KVB::Analytics::ScreenView("receive_currencies");
}

void ReceiveRewardPopupState::OpenPopup(const PopupRequest& request) {
    const TALMOEngine::Currencies& reward = dynamic_cast<const ReceiveRewardPopupRequest&>(request).Reward();
    // Given before it is shown, so the gift doesn't depend on how or when the popup is closed.
    KVBGameState::Instance()->GiveCurrencies(reward);
    ViewAs<ReceiveRewardPopupView>().UpdateCurrencies(reward);
}
