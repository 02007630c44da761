#pragma once

#include "base/time/DateTime.h"
#include "framework/services/SingletonComponent.h"
#include "framework/storage/Serializing.h"
#include "game/progression/rewards/DailyReward.h"
#include "packages/local_notifications/NotificationData.h"

/// Walks a player who comes back every day through a streak of rewards. A day that is missed, or the end of the streak,
/// starts the next one. Its object has a `Serializing`.
class DailyRewardsManager final : public TALMO::Core::SingletonComponent<DailyRewardsManager>,
                                  public TALMOEngine::ISerializingListener,
                                  public OrvaneNotifications::INotificationProvider {
public:
    using Streak = std::vector<DailyReward>;

    DailyRewardsManager(std::vector<Streak> streaks, int minimumLevel)
        : _streaks(std::move(streaks)), _minimumLevel(minimumLevel) {}

    /// Pays the reward of that day, once: today's, or that of a day that has passed while its popup was open or waited
    /// for its turn.
    void Collect(DailyRewardDay day);
    /// Today's.
    void Collect() { Collect(Today()); }
    DailyRewardDay Today() const { return {_streakIndex, _dayIndex}; }

    bool IsEnabled() const;
    bool HasStarted() const { return _endTimeStampUTC.has_value(); }
    bool HasDayLapsed() const;
    /// Two reminders of the day's reward: before it is collected, that it waits; after, that the next one comes.
    OrvaneNotifications::NotificationList GetNotifications() override;

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnDeserialize(const Save::Value& record) override;
    void OnSerialize(const Save::DictionaryPtr& record) override;

    void Initialize();
    void TryLapseDay();
    void IncrementStreak();
    const Streak& StreakAt(int streakIndex) const {
        return _streaks.at(static_cast<std::size_t>(streakIndex) % _streaks.size());
    }
    const Streak& CurrentStreak() const { return StreakAt(_streakIndex); }

    std::vector<Streak> _streaks;
    int _minimumLevel;
    /// How many streaks have been begun.
    int _streakIndex = 0;
    int _dayIndex = 0;
    bool _hasCollected = false;
    std::optional<DateTime> _endTimeStampUTC;
    /// Whose popup has been asked for in this run.
    std::optional<DailyRewardDay> _offered;
    /// Days that have passed uncollected while their popups were open or waiting, which still pay when closed.
    std::vector<DailyRewardDay> _lapsedOffers;
};
