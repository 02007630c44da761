/*
 * Keeps the player's place in the streaks of daily rewards, and offers and pays each day's reward.
 * A day ends at a stored time, the local midnight after it began. Once that has passed,
 * TryLapseDay moves to the next day or streak, stores a new end, saves, and asks for a popup. The
 * popup later comes back through Collect with the day it showed, which may no longer be today. The
 * place, the end time and the collected flag are saved; the record of popups asked for lasts for
 * this run only.
 */
#include "game/progression/rewards/DailyRewardsManager.h"

#include "framework/localization/Localization.h"
#include "framework/scheduling/Scheduler.h"
#include "framework/utilities/IDictionaryExtensions.h"
#include "game/economy/KVBGameState.h"
#include "game/economy/stats/KVBGameStats.h"
#include "game/interface/popups/PopupManager.h"
#include "game/progression/rewards/DailyRewardPopupRequest.h"
#include "game/progression/tutorial/KVBTutorialManager.h"
#include "game/social/notifications/KVBLocalNotificationManager.h"
#include "game/social/notifications/NotificationData.h"
#include "platform/Clocks.h"
#include "platform/Services.h"

namespace {

constexpr std::string_view EndTimeKey = "endTimeStampTicks";
constexpr std::string_view StreakIndexKey = "streakIndex";
constexpr std::string_view DayIndexKey = "dayIndex";
constexpr std::string_view HasCollectedKey = "hasCollected";

DateTime UtcNow() {
    return Platform::Get<Platform::Clocks>().UtcNow();
}

/// The next local midnight, in UTC.
DateTime GetMidnightDateTime() {
    const DateTime utc = UtcNow();
    const DateTime local = utc.ToLocal(Platform::Get<Platform::Clocks>());
    // The local clock only measures the time left, which is then added to UTC. At 20:30 UTC, two
    // hours behind local time, it is 22:30 locally, so 1.5 hours are added and the day ends at
    // 22:00 UTC.
    return utc + (local.Date().AddDays(1) - local);
}

} // namespace

void DailyRewardsManager::Collect(DailyRewardDay day) {
    if (!HasStarted())
        return;
    // Both branches mark the day as paid while checking it. For today, exchange returns the old
    // flag, so a second call stops here; for a passed day, erase returns 0 once the offer is gone
    // or if there never was one.
    if (day == Today() ? std::exchange(_hasCollected, true) : std::erase(_lapsedOffers, day) == 0)
        return;
    // The streak comes from the day passed in, not from CurrentStreak, since a lapsed day may
    // belong to the streak before.
    const Streak& streak = StreakAt(day.streakIndex);
    streak.at(static_cast<std::size_t>(day.dayIndex)).CollectReward();
    if (day.dayIndex + 1 == std::ssize(streak))
        KVBGameStats::Instance()->AddNumberOfDailyBonusStreaksCompleted(1);
    Owner().Require<TALMOEngine::Serializing>().Serialize();
}

bool DailyRewardsManager::IsEnabled() const {
    return KVBGameState::Instance()->Level() >= _minimumLevel && KVBTutorialManager::Instance()->IsFinished();
}

bool DailyRewardsManager::HasDayLapsed() const {
    // Without an end time no day has begun yet, which counts as lapsed so that TryLapseDay can
    // start the first one.
    return !_endTimeStampUTC || *_endTimeStampUTC < UtcNow();
}

void DailyRewardsManager::OnStart() {
    KVB::Notifications::Register(*this);
    TALMO::Scheduling::Scheduler::Instance()->ExecuteNextFrame(Bind(this, &DailyRewardsManager::Initialize));
}

void DailyRewardsManager::OnDestroy() {
    KVB::Notifications::Unregister(*this);
    SingletonComponent::OnDestroy();
}

OrvaneNotifications::NotificationList DailyRewardsManager::GetNotifications() {
    if (!_endTimeStampUTC)
        return {};
    const double untilEnd = (*_endTimeStampUTC - UtcNow()).TotalSeconds();
    // A reminder that is already due keeps how long ago it was; the bounds only keep an end time that is decades off
    // within the delay's range.
    const auto reminder = [&](double daysAfterEnd, std::string key) {
        return KVB::NotificationData::Create(KVBEnums::NotificationId::DailyRewards,
                                             KVBEnums::NotificationChannelId::FreeRewards,
                                             static_cast<int>(std::clamp(untilEnd + daysAfterEnd * 86400, -2e9, 2e9)),
                                             Localization::Key(std::move(key)).Translate());
    };
    // The offsets are in days from the midnight that ends the day: on a day of 24 hours, noon and
    // 18:00 of the next day once collected, or of today before that. At 10:00 with the reward
    // waiting, 50400 seconds remain; less 43200, the first reminder is due in 7200 seconds, at
    // noon.
    if (_hasCollected)
        return {reminder(0.5, "notification_daily_reward1"), reminder(0.75, "notification_daily_reward2")};
    return {reminder(-0.5, "notification_daily_reward1"), reminder(-0.25, "notification_daily_reward2")};
}

void DailyRewardsManager::OnDeserialize(const Save::Value& record) {
    using namespace TALMO::Core::IDictionaryExtensions;
    const Save::Dictionary& values = *record.As<Save::DictionaryPtr>();
    if (values.Contains(EndTimeKey))
        _endTimeStampUTC =
            DateTime(std::clamp<std::int64_t>(GetLong(values, EndTimeKey), 0, DateTime::MaxTicks), DateTimeKind::Utc);
    // The streaks may have become shorter since the save was written.
    _streakIndex = std::max(GetInt(values, StreakIndexKey), 0);
    // The streak index must be read first, as it decides which streak sets the limit. A saved day
    // index of 6 becomes 4 if that streak now has five days.
    _dayIndex = std::clamp(GetInt(values, DayIndexKey), 0, static_cast<int>(CurrentStreak().size()) - 1);
    _hasCollected = GetBoolean(values, HasCollectedKey);
}

void DailyRewardsManager::OnSerialize(const Save::DictionaryPtr& record) {
    // A missing end time in the save is what tells, after loading, that no day has started.
    if (_endTimeStampUTC)
        record->Set(EndTimeKey, _endTimeStampUTC->Ticks());
    record->Set(StreakIndexKey, _streakIndex);
    record->Set(DayIndexKey, _dayIndex);
    record->Set(HasCollectedKey, _hasCollected);
}

void DailyRewardsManager::Initialize() {
    // Whichever condition is still unmet gets a subscription. TryLapseDay checks both again, so
    // the order in which they are met does not matter.
    if (KVBGameState::Instance()->Level() < _minimumLevel)
        KVBGameState::Instance()->LevelledUp += Bind(this, &DailyRewardsManager::TryLapseDay);
    if (!KVBTutorialManager::Instance()->IsFinished())
        KVBTutorialManager::Instance()->TutorialFinishedEvent += Bind(this, &DailyRewardsManager::TryLapseDay);
    TryLapseDay();
}

void DailyRewardsManager::TryLapseDay() {
    if (!IsEnabled() || !HasDayLapsed())
        return;
    if (HasStarted()) {
        // Its popup may still be open, or wait behind another: closing it pays what it shows.
        if (!_hasCollected && _offered == Today())
            _lapsedOffers.push_back(Today());
        IncrementStreak();
    }
    // The old end time is replaced only now, because IncrementStreak measures the player's absence
    // from it.
    _endTimeStampUTC = GetMidnightDateTime();
    Owner().Require<TALMOEngine::Serializing>().Serialize();
    // Every new day gets its popup, also the second in one run: without it the reward, and then the streak, would be
    // lost.
    if (!_hasCollected) {
        PopupManager::Instance()->RequestPopup(DailyRewardPopupRequest(CurrentStreak(), _dayIndex, _streakIndex));
        _offered = Today();
    }
}

void DailyRewardsManager::IncrementStreak() {
    // The exchange stands first so that the flag is cleared for the new day in any case. The
    // streak goes on if the last reward was collected and less than one full day has passed since
    // its end: 0.4 days keeps it, 1.2 days breaks it.
    const bool isUnbroken = std::exchange(_hasCollected, false) && (UtcNow() - *_endTimeStampUTC).TotalDays() < 1;
    // The day index moves only in an unbroken streak. In one of seven days, index 6 becomes 7,
    // fails the test, and the next streak begins at day 0. The streak index itself grows without
    // wrapping; StreakAt wraps it.
    if (isUnbroken && ++_dayIndex < std::ssize(CurrentStreak()))
        return;
    ++_streakIndex;
    _dayIndex = 0;
}
