/*
 * Limits rewarded videos by an unlock time, a pause between videos and a maximum per span of
 * hours. Loading restores the start time and the watch timestamps; only then are the server's
 * limits applied, since the unlock time is derived from the loaded start.
 * RemainingSecondsUntilNextVideo combines the three limits, and IsReady adds the waterfall's
 * answer. Each watch is recorded and saved, then a timed Recheck takes over until a video is ready
 * again and AvailabilityChangedEvent is raised.
 */
#include "game/ads/LimitedVideoAdsManager.h"

#include "framework/routines/ActionInvoker.h"
#include "framework/storage/StorageDictionary.h"
#include "game/ads/AdProviderPool.h"
#include "game/ads/ServerProperties.h"
#include "game/ads/VideoAdsManagers.h"
#include "game/economy/stats/KVBGameStats.h"
#include "game/online/KVBWebService.h"
#include "platform/Clocks.h"
#include "platform/Services.h"

#include <array>
#include <limits>

namespace KVB {
namespace {

namespace ActionInvoker = Extensions::ActionInvoker;

DateTime UtcNow() {
    return Platform::Get<Platform::Clocks>().UtcNow();
}

} // namespace

// The caller's callback is wrapped so that OnWatched records the watch before the caller hears of
// it.
template <class T>
bool LimitedVideoAdsManager<T>::ShowAd(Callback callback) {
    if (!IsReady())
        return false;
    return _waterfall->ShowAd(
        Bind(this, [this, callback](bool success, bool clicked) { OnWatched(callback, success, clicked); }));
}

template <class T>
bool LimitedVideoAdsManager<T>::IsReady() const {
    // The comparison with exactly 0 works because the remaining time is clamped there once every
    // wait has passed.
    return _waterfall && _pullCompleted && RemainingSecondsUntilNextVideo() == 0 && _waterfall->IsReady();
}

// The longest of the three waits decides. With a pause of 14400 s and 3 videos per 24 hours,
// watched at hours 0, 5 and 10, hour 11 gives a pause of 10800 s but a span wait of 13 hours, so
// the result is 46800.
template <class T>
float LimitedVideoAdsManager<T>::RemainingSecondsUntilNextVideo() const {
    if (!_pullCompleted)
        return std::numeric_limits<float>::max();
    const DateTime now = UtcNow();
    const double unlockWait = (_unlockTime - now).TotalSeconds();
    // OnWatched appends, so the back is the latest watch and the front the oldest.
    const double timeoutWait = _watchedVideoTimestamps.empty()
                                   ? 0
                                   : _videoTimeoutSeconds - (now - _watchedVideoTimestamps.back()).TotalSeconds();
    double timespanWait = 0;
    // A maximum of 0 has no end to wait for, and the list may be empty, so `front()` must not be
    // reached.
    if (_maxWatchedVideosPerTimespan == 0)
        timespanWait = std::numeric_limits<double>::infinity();
    else if (std::ssize(_watchedVideoTimestamps) >= _maxWatchedVideosPerTimespan)
        timespanWait = (_watchedVideoTimespan - (now - _watchedVideoTimestamps.front())).TotalSeconds();
    return static_cast<float>(std::max({0.0, unlockWait, timeoutWait, timespanWait}));
}

template <class T>
void LimitedVideoAdsManager<T>::OnCreate() {
    TALMO::Core::SingletonComponent<T>::OnCreate();
    // `this->` is needed because the base class depends on `T`; an unqualified name would not be
    // looked up there.
    if (!this->IsValidNewInstance())
        return;
    constexpr std::array Sequence{AdProviderType::AdMobVideo};
    _waterfall = std::make_unique<AdWaterfall>(Sequence);
}

template <class T>
void LimitedVideoAdsManager<T>::OnDestroy() {
    if (KVBWebService* server = KVBWebService::InstanceIfAvailable())
        server->PullRequestCompleted -= Bind(this, &LimitedVideoAdsManager::OnPullRequestCompleted);
    if (AdProviderPool* pool = AdProviderPool::InstanceIfAvailable())
        pool->AdAvailabilityChangedEvent -= Bind(this, &LimitedVideoAdsManager::OnAdAvailabilityChanged);
    // A pending Recheck is bound to this object, so it is withdrawn before the object goes.
    CancelRecheck();
    TALMO::Core::SingletonComponent<T>::OnDestroy();
}

template <class T>
void LimitedVideoAdsManager<T>::OnDeserialize(const Save::Value& record) {
    const StorageDictionary view(record);
    // Tells OnDeserialized, which runs after this, that there was something to load.
    _hadRecord = true;
    _unlockStartTime = view.GetDateTime(UnlockStartTimeKey, UtcNow());
    _watchedVideoTimestamps = view.GetDateTimeList(WatchedVideoTimestampsKey);
}

template <class T>
void LimitedVideoAdsManager<T>::OnDeserialized() {
    // The exchange also resets the flag, so a later load without a record starts afresh instead of
    // keeping old timestamps.
    if (!std::exchange(_hadRecord, false)) {
        // A new game, as far as this manager knows.
        _unlockStartTime = UtcNow();
        _watchedVideoTimestamps.clear();
        // Stored at once so that the unlock period keeps counting from this moment after a
        // restart.
        Save();
    }
    // Subscribing waits until the start time is settled, because OnPullRequestCompleted computes
    // the unlock time from it.
    if (KVBWebService* server = KVBWebService::InstanceIfAvailable()) {
        server->PullRequestCompleted += Bind(this, &LimitedVideoAdsManager::OnPullRequestCompleted);
        if (server->HasPulled())
            OnPullRequestCompleted();
    }
    if (AdProviderPool* pool = AdProviderPool::InstanceIfAvailable())
        pool->AdAvailabilityChangedEvent += Bind(this, &LimitedVideoAdsManager::OnAdAvailabilityChanged);
}

template <class T>
void LimitedVideoAdsManager<T>::OnSerialize(const Save::DictionaryPtr& record) {
    StorageDictionary view(record);
    view.Set(UnlockStartTimeKey, _unlockStartTime);
    view.Set(WatchedVideoTimestampsKey, _watchedVideoTimestamps);
}

template <class T>
void LimitedVideoAdsManager<T>::Save() {
    // Without a Serializing on the owner this does nothing. The `template` keyword is required
    // because the owner's type depends on `T`.
    if (auto* serializing = this->Owner().template Get<TALMOEngine::Serializing>())
        serializing->Serialize();
}

template <class T>
void LimitedVideoAdsManager<T>::OnPullRequestCompleted() {
    const bool wasReady = IsReady();
    const PropertyMap& properties = ServerProperties::Current();
    constexpr VideoLimitKeys Keys = T::Limits;
    _unlockSeconds = ServerProperties::GetInt(properties, Keys.unlockSeconds, Keys.unlockSecondsDefault);
    _videoTimeoutSeconds = ServerProperties::GetInt(properties, Keys.timeoutSeconds, Keys.timeoutSecondsDefault);
    _watchedVideoTimespan =
        ::TimeSpan::FromHours(ServerProperties::GetInt(properties, Keys.timespanHours, Keys.timespanHoursDefault));
    _maxWatchedVideosPerTimespan =
        ServerProperties::GetInt(properties, Keys.timespanMaxVideos, Keys.timespanMaxVideosDefault);
    // Recomputed from the fixed start on every pull, so a changed limit applies to a running wait
    // too. A start at 12:00:00 with 300 seconds unlocks at 12:05:00.
    _unlockTime = _unlockStartTime.AddSeconds(_unlockSeconds);
    _pullCompleted = true;
    const bool isReady = IsReady();
    // The pending Recheck was timed by the previous limits.
    CancelRecheck();
    if (isReady != wasReady)
        AvailabilityChangedEvent();
    // If only the provider is lacking, the remaining time is 0 and the next look comes after 30
    // seconds; with 120 seconds left it comes after 120.
    if (!isReady)
        ScheduleRecheck(std::max(RemainingSecondsUntilNextVideo(), ProviderAvailabilityValidationDelayInSeconds));
}

template <class T>
void LimitedVideoAdsManager<T>::OnAdAvailabilityChanged(AdProviderType providerType) {
    if (_waterfall && _waterfall->ContainsAdProvider(providerType))
        AvailabilityChangedEvent();
}

template <class T>
void LimitedVideoAdsManager<T>::OnWatched(const Callback& callback, bool success, bool clicked) {
    // No save here, as the one below covers both the pruning and the new timestamp.
    PruneTimestamps(false);
    _watchedVideoTimestamps.push_back(UtcNow());
    Save();
    CancelRecheck();
    // The new timestamp must already be in the list, because it starts the pause that this delay
    // measures.
    ScheduleRecheck(RemainingSecondsUntilNextVideo());
    // Runs last, so a callback that asks for the remaining time already sees the new wait.
    if (callback)
        callback(success, clicked);
}

// Drops watches that have left the span. One exactly as old as the span goes too, matching the
// moment its wait reaches 0. The span must have come from a pull first; both callers run only
// after one.
template <class T>
void LimitedVideoAdsManager<T>::PruneTimestamps(bool save) {
    const DateTime now = UtcNow();
    const std::size_t erased = std::erase_if(
        _watchedVideoTimestamps, [&](DateTime timestamp) { return now - timestamp >= _watchedVideoTimespan; });
    if (save && erased > 0)
        Save();
}

// Repeats itself through ScheduleRecheck until a video is ready, then raises the event and sets no
// further timer.
template <class T>
void LimitedVideoAdsManager<T>::Recheck() {
    PruneTimestamps(true);
    if (IsReady())
        AvailabilityChangedEvent();
    else
        ScheduleRecheck(std::max(RemainingSecondsUntilNextVideo(), ProviderAvailabilityValidationDelayInSeconds));
}

template <class T>
void LimitedVideoAdsManager<T>::ScheduleRecheck(float seconds) {
    // A limit of no videos at all waits for a pull that lifts it.
    if (seconds < std::numeric_limits<float>::max())
        ActionInvoker::Invoke(*this, Bind(this, &LimitedVideoAdsManager::Recheck), seconds);
}

template <class T>
void LimitedVideoAdsManager<T>::CancelRecheck() {
    ActionInvoker::CancelInvoke(*this, Bind(this, &LimitedVideoAdsManager::Recheck));
}

// The template's members are defined in this source file, so other files can link only to the
// instantiations listed here. A further manager type needs its own line, with its `Limits` visible
// at this point.
template class LimitedVideoAdsManager<VideoAds1Manager>;
template class LimitedVideoAdsManager<VideoAds2Manager>;

bool VideoAds1Manager::ShowVideoQuestAd() {
    return ShowAd(Bind(this, [](bool success, bool) {
        // Only a successful video adds to the statistic, though OnWatched has by then counted the
        // watch against the limits either way.
        if (success)
            KVBGameStats::Instance()->AddNumberOfGoldVideosWatched(1);
    }));
}

} // namespace KVB
