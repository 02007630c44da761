#pragma once

#include "game/economy/currencies/Currencies.h"
#include "game/interface/popups/PopupRequest.h"

/// Asks for a gift of cash and gold to be shown. It is granted when the popup opens.
class ReceiveRewardPopupRequest final : public PopupRequest {
public:
    explicit ReceiveRewardPopupRequest(TALMOEngine::Currencies reward);

    const TALMOEngine::Currencies& Reward() const { return _reward; }

private:
    TALMOEngine::Currencies _reward;
};
