#pragma once

#include "base/time/DateTime.h"
#include "base/time/TimeSpan.h"
#include "framework/services/SingletonComponent.h"
#include "framework/storage/Serializing.h"
#include "game/ads/AdWaterfall.h"

#include <memory>
#include <vector>

namespace KVB {

/// The names of one manager's limits on the game server, and their defaults.
struct VideoLimitKeys {
    std::string_view unlockSeconds;
    int unlockSecondsDefault;
    std::string_view timeoutSeconds;
    int timeoutSecondsDefault;
    std::string_view timespanHours;
    int timespanHoursDefault;
    std::string_view timespanMaxVideos;
    int timespanMaxVideosDefault;
};

/// A manager of rewarded videos that the game server limits: the first unlocks some time into a new game, each
/// needs a pause after the last, and only so many fit into a span of hours. Every watch counts, even one closed early.
/// What was watched is kept in the game save, in the record of the object's `Serializing`.
///
/// `T` names its limits in `T::Limits`.
template <class T>
class LimitedVideoAdsManager : public TALMO::Core::SingletonComponent<T>, public TALMOEngine::ISerializingListener {
public:
    using AvailabilityChangedEventHandler = Action;
    using Callback = Delegate<void(bool success, bool clicked)>;

    static constexpr std::string_view UnlockStartTimeKey = "UnlockStartTime";
    static constexpr std::string_view WatchedVideoTimestampsKey = "WatchedVideoTimestamps";
    /// The slowest that a manager that is not ready looks again, in seconds.
    static constexpr float ProviderAvailabilityValidationDelayInSeconds = 30;

    /// False when none is ready; otherwise `callback` runs once, at the end of the video.
    bool ShowAd(Callback callback);
    bool IsReady() const;
    /// The largest float before the first pull.
    float RemainingSecondsUntilNextVideo() const;
    DateTime UnlockTime() const { return _unlockTime; }
    const std::vector<DateTime>& WatchedVideoTimestamps() const { return _watchedVideoTimestamps; }

    Event<> AvailabilityChangedEvent;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnDeserialize(const Save::Value& record) override;
    void OnDeserialized() override;
    void OnSerialize(const Save::DictionaryPtr& record) override;

    void Save();
    void OnPullRequestCompleted();
    void OnAdAvailabilityChanged(AdProviderType providerType);
    void OnWatched(const Callback& callback, bool success, bool clicked);
    void PruneTimestamps(bool save);
    void Recheck();
    void ScheduleRecheck(float seconds);
    void CancelRecheck();

    std::unique_ptr<AdWaterfall> _waterfall;
    bool _hadRecord = false;
    bool _pullCompleted = false;
    int _unlockSeconds = 0;
    int _videoTimeoutSeconds = 0;
    ::TimeSpan _watchedVideoTimespan;
    int _maxWatchedVideosPerTimespan = 0;
    DateTime _unlockStartTime;
    DateTime _unlockTime;
    std::vector<DateTime> _watchedVideoTimestamps;
};

} // namespace KVB
