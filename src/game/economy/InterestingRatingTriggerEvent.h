#pragma once

enum class KVBInterestingRatingTriggerEventType {
    IAPPurchase,
    SpendCurrencies,
    LevelUp,
    OpenNewIsland,
    FoundTreasure,
    ClaimedAchievementAward
};

namespace TALMOEngine {

/// The messenger's word that the player has just had a good moment, after which a rating may be asked for.
struct InterestingRatingTriggerEvent {
    static void Send(KVBInterestingRatingTriggerEventType type);

    KVBInterestingRatingTriggerEventType Type;
};

} // namespace TALMOEngine
