#pragma once

#include "game/economy/currencies/Currencies.h"
#include "game/interface/popups/PopupRequest.h"

/// Asks for the celebration of a new level. It shows this reward, and on closing grants whatever is pending.
class LevelUpPopupRequest final : public PopupRequest {
public:
    LevelUpPopupRequest(int level, TALMOEngine::Currencies reward);

    int Level() const { return _level; }
    const TALMOEngine::Currencies& Reward() const { return _reward; }

private:
    int _level;
    TALMOEngine::Currencies _reward;
};
