/*
 * Carries the gift's currencies to the popup that shows them.
 */
#include "game/progression/rewards/ReceiveRewardPopupRequest.h"

#include "game/progression/rewards/popups/ReceiveRewardPopupState.h"

ReceiveRewardPopupRequest::ReceiveRewardPopupRequest(TALMOEngine::Currencies reward)
    : PopupRequest(typeid(ReceiveRewardPopupState), true), _reward(std::move(reward)) {}
