/*
 * Fixes a balloon's reward when it is made, from the player's level at that time, and pays it on
 * collection.
 */
#include "game/city/balloons/RewardBalloons.h"

#include "engine/Random.h"
#include "game/economy/KVBGameState.h"

RewardBalloon::RewardBalloon(KVBEnums::SpeechBalloonType type, std::string_view currency, int unit) : Balloon(type) {
    // The division drops the remainder: levels below 20 give a factor of 1, and level 25 gives 2,
    // so a unit of 10 draws from Range(40, 100).
    const int step = unit * std::max(1, KVBGameState::Instance()->Level() / 10);
    _reward = TALMOEngine::Currencies{{currency, Engine::Random::Range(2 * step, 5 * step)}};
}

void RewardBalloon::Collect() {
    KVBGameState::Instance()->EarnCurrencies(_reward, this);
    Balloon::Collect();
}

bool XPBalloonFactory::CanProduce() {
    const KVBGameState* state = KVBGameState::InstanceIfAvailable();
    return BalloonFactory::CanProduce() && state && !state->ReachedMaxLevel();
}
