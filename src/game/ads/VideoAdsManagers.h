#pragma once

#include "game/ads/LimitedVideoAdsManager.h"

namespace KVB {

/// The rewarded videos of the video quests.
class VideoAds1Manager final : public LimitedVideoAdsManager<VideoAds1Manager> {
public:
    static constexpr VideoLimitKeys Limits{
        .unlockSeconds = "video_rewards_unlock_seconds",
        .unlockSecondsDefault = 300,
        .timeoutSeconds = "video_rewards_timeout_seconds",
        .timeoutSecondsDefault = 14400,
        .timespanHours = "video_rewards_timespan_hours",
        .timespanHoursDefault = 24,
        .timespanMaxVideos = "video_rewards_max",
        .timespanMaxVideosDefault = 3,
    };

    /// A watch to the end counts as a gold video, which the video quests count.
    bool ShowVideoQuestAd();
};

/// The rewarded videos that start the effects of the HUD's ad buttons.
class VideoAds2Manager final : public LimitedVideoAdsManager<VideoAds2Manager> {
public:
    static constexpr VideoLimitKeys Limits{
        .unlockSeconds = "video2_rewards_unlock_seconds",
        .unlockSecondsDefault = 10,
        .timeoutSeconds = "video2_rewards_timeout_seconds",
        .timeoutSecondsDefault = 180,
        .timespanHours = "video2_rewards_timespan_hours",
        .timespanHoursDefault = 1,
        .timespanMaxVideos = "video2_rewards_max",
        .timespanMaxVideosDefault = 2,
    };
};

} // namespace KVB
