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

    /// Pays today's reward, once.
    void Collect();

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
    const Streak& CurrentStreak() const {
        return _streaks.at(static_cast<std::size_t>(_streakIndex) % _streaks.size());
    }

    std::vector<Streak> _streaks;
    int _minimumLevel;
    /// How many streaks have been begun.
    int _streakIndex = 0;
    int _dayIndex = 0;
    bool _hasCollected = false;
    std::optional<DateTime> _endTimeStampUTC;
};
