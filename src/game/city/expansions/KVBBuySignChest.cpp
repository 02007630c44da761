/*
 * Pays the reward of a bought block once, whichever comes first of a tap, the fifteen second timer
 * and the destruction of the object. The timer's handle doubles as the mark that gold is still
 * due.
 */
#include "game/city/expansions/KVBBuySignChest.h"

#include "framework/time/TimerManager.h"
#include "game/economy/KVBGameState.h"

void KVBBuySignChest::Activate(bool isOnWater) {
    _isOnWater = isOnWater;
    Owner().SetActive(true);
}

void KVBBuySignChest::Init(Decimal reward) {
    Chest::Init(reward);
    _automaticCollectTimer = TALMOEngine::TimerManager::Instance()->CreateClockTimer(
        DateTimeKind::Utc, TimeSpan::FromSeconds(15), Bind(this, &KVBBuySignChest::Collect));
}

void KVBBuySignChest::Collect() {
    if (TakeOffTheBooks())
        Chest::Collect();
}

void KVBBuySignChest::OnDestroy() {
    if (TakeOffTheBooks())
        ObtainReward();
}

bool KVBBuySignChest::TakeOffTheBooks() {
    if (!_automaticCollectTimer)
        return false;
    // Emptied before any payment, so that the OnDestroy that follows a collected chest finds
    // nothing due.
    std::exchange(_automaticCollectTimer, nullptr)->Cancel();
    // Without a game state the gold stays on the books, and is credited at the next start.
    KVBGameState* state = KVBGameState::InstanceIfAvailable();
    if (state)
        state->SetUnprocessedChestGold(state->UnprocessedChestGold() - Reward());
    return state != nullptr;
}
