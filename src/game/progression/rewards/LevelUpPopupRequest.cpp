/*
 * Carries the new level and the reward to show to the level-up popup.
 */
#include "game/progression/rewards/LevelUpPopupRequest.h"

#include "game/progression/rewards/popups/LevelUpPopupState.h"

LevelUpPopupRequest::LevelUpPopupRequest(int level, TALMOEngine::Currencies reward)
    : PopupRequest(typeid(LevelUpPopupState), true), _level(level), _reward(std::move(reward)) {}
