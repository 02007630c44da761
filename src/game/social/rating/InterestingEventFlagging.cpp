/*
 * Sets which events count towards the rating question, how long they count and how long to wait
 * before the notice. The constructor fills the base class's time-out table, and HandleFlagAdd
 * decides for each new event whether to call DelayedNotice.
 */
#include "game/social/rating/InterestingEventFlagging.h"

using Type = KVBInterestingRatingTriggerEventType;

KVBInterestingEventFlagging::KVBInterestingEventFlagging(TALMO::Core::Messenger& messenger,
                                                         TALMO::Scheduling::Scheduler& scheduler,
                                                         TALMOEngine::IRatingRequestManager& rrm)
    : InterestingEventFlagging(messenger, scheduler, rrm) {
    // A duration of 0 still lets HandleFlagAdd see the flag, because the time-out starts only
    // after it has run.
    _timeOutInfo = {{Type::IAPPurchase, {30, TimeOutStyle::Decrement}},
                    {Type::SpendCurrencies, {0, TimeOutStyle::FullReset}},
                    {Type::LevelUp, {30, TimeOutStyle::FullReset}},
                    {Type::OpenNewIsland, {20, TimeOutStyle::Decrement}},
                    {Type::FoundTreasure, {0, TimeOutStyle::FullReset}},
                    {Type::ClaimedAchievementAward, {10, TimeOutStyle::FullReset}}};
}

void KVBInterestingEventFlagging::HandleFlagAdd(Type type) {
    switch (type) {
    // A purchase alone gives no notice; its flag only prepares the next case.
    case Type::IAPPurchase: break;
    case Type::SpendCurrencies:
        // Spending counts only while a purchase is still flagged, that is within 30 seconds of it.
        if (FlagRaised(Type::IAPPurchase))
            DelayedNotice(LevelUpNotifyDelaySeconds);
        break;
    case Type::LevelUp: DelayedNotice(LevelUpNotifyDelaySeconds); break;
    case Type::OpenNewIsland: DelayedNotice(NewIslandNotifyDelaySeconds); break;
    case Type::FoundTreasure: DelayedNotice(FoundTreasureDelaySeconds); break;
    case Type::ClaimedAchievementAward:
        // The third claim must come before the first one's 10 seconds run out: claims at 0, 4 and
        // 9 seconds reach 3. Testing for equality keeps a fourth from restarting the delay.
        if (FlagsRaised(Type::ClaimedAchievementAward) == 3)
            DelayedNotice(AchievementsClaimedDelaySeconds);
        break;
    }
}
