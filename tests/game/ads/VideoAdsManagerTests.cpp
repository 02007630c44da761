/*
 * Checks the limits of three video managers that share one ad pool. The HUD's videos have an
 * unlock time, a pause and a number per hour, the quest's a long wait, and the festival's none of
 * their own. Tests wait in game time, show an ad through the manager and read how long it wants to
 * wait next. The later fixtures take the limits from a server's reply, or from one saved by an
 * earlier run.
 */
#include "framework/storage/Storage.h"
#include "game/ads/ServedAdsTest.h"
#include "game/ads/VideoAds3Manager.h"
#include "game/ads/VideoAdsManagers.h"
#include "game/economy/stats/KVBGameStats.h"
#include "game/online/KVBWebService.h"
#include "game/shell/cloud/StorageController.h"
#include "support/CityRuns.h"

namespace {

using KVB::VideoAds1Manager;
using KVB::VideoAds2Manager;
using testing::FloatNear;

TEST_F(AdsTest, TheHudsVideosUnlockThenKeepTheirPauseAndTheirNumberPerHour) {
    VideoAds2Manager& videos = *VideoAds2Manager::Instance();
    EXPECT_FALSE(videos.IsReady());
    ASSERT_TRUE(WaitUntil([&] { return videos.IsReady(); }, 31));

    std::vector<bool> ends;
    ASSERT_TRUE(videos.ShowAd([&](bool success, bool) { ends.push_back(success); }));
    Watch(false);
    EXPECT_FALSE(videos.IsReady());
    // Closing the video early starts the pause of 180 seconds just the same.
    EXPECT_THAT(videos.RemainingSecondsUntilNextVideo(), FloatNear(180, 2));
    // Still closed after 170 seconds, open within 15 more, which brackets the 180.
    EXPECT_FALSE(WaitUntil([&] { return videos.IsReady(); }, 170));
    ASSERT_TRUE(WaitUntil([&] { return videos.IsReady(); }, 15));

    ASSERT_TRUE(videos.ShowAd([&](bool success, bool) { ends.push_back(success); }));
    Watch();
    EXPECT_THAT(ends, testing::ElementsAre(false, true));
    // Two in the hour, counted from the first, which was closed early but counts all the same.
    EXPECT_THAT(videos.RemainingSecondsUntilNextVideo(), FloatNear(3600 - 194, 10));
    // Both showings are recorded, whether or not they were watched to the end.
    EXPECT_EQ(videos.WatchedVideoTimestamps().size(), 2u);
}

TEST_F(AdsTest, OnlyAQuestVideoWatchedToTheEndCountsForTheQuestButEachStartsTheWait) {
    VideoAds1Manager& videos = *VideoAds1Manager::Instance();
    EXPECT_THAT(videos.RemainingSecondsUntilNextVideo(), FloatNear(300, 2));
    // The wait of 300 seconds plus 31 for the manager to notice that it is over.
    ASSERT_TRUE(WaitUntil([&] { return videos.IsReady(); }, 331));
    ASSERT_TRUE(videos.ShowVideoQuestAd());
    Watch(false);
    EXPECT_EQ(KVBGameStats::Instance()->NumberOfGoldVideosWatched(), 0);
    EXPECT_THAT(videos.RemainingSecondsUntilNextVideo(), FloatNear(14400, 2));
    // Moves the clocks on by the whole four hours at once instead of playing through them.
    clocks.Advance(14400);
    ASSERT_TRUE(WaitUntil([&] { return videos.IsReady(); }, 31));
    ASSERT_TRUE(videos.ShowVideoQuestAd());
    Watch();
    EXPECT_EQ(KVBGameStats::Instance()->NumberOfGoldVideosWatched(), 1);
}

TEST_F(AdsTest, FestivalVideosKnowNoLimitButTheNetworks) {
    KVB::VideoAds3Manager& videos = *KVB::VideoAds3Manager::Instance();
    ASSERT_TRUE(WaitUntil([&] { return videos.IsReady(); }, 5));
    // The second call is made only if the first succeeded, so false could also mean that the first
    // failed; Watch rules that out by requiring an ad on the screen.
    EXPECT_FALSE(videos.ShowAd() && videos.ShowAd());
    Watch();
    EXPECT_TRUE(videos.IsReady());
}

class NoHudVideos : public ServedAdsTest {
protected:
    // With no unlock time left to wait for, the maximum of 0 is all that keeps the videos away.
    NoHudVideos() : ServedAdsTest("video2_rewards_max=0\nvideo2_rewards_unlock_seconds=0") {}
};

TEST_F(NoHudVideos, AServerThatAllowsNoneKeepsThemAwayUntilItAllowsSomeAgain) {
    VideoAds2Manager& videos = *VideoAds2Manager::Instance();
    ASSERT_TRUE(AwaitPull());
    EXPECT_FALSE(WaitUntil([&] { return videos.IsReady(); }, 300));
    Serve("video2_rewards_max=2\nvideo2_rewards_unlock_seconds=0");
    KVBWebService::Instance()->ForcePullRequest();
    // The new limits hold only once a pull has been applied, so the test waits for it before it
    // looks.
    ASSERT_TRUE(AwaitPull());
    EXPECT_TRUE(WaitUntil([&] { return videos.IsReady(); }, 31));
}

using SavedLimits = Support::CityRuns;

TEST_F(SavedLimits, TheLastRepliesLimitsHoldFromTheStartWithoutAServer) {
    RunAfter({}, [](auto&) {
        const auto record =
            TALMO::Storage::Storage::Get(TALMO::Storage::StorageLifecycle::Game)->GetDictionary("WebService");
        record->Set("lastResponse", std::string("video2_rewards_unlock_seconds=7200"));
        // Saved before the run is killed, because the next run can read only what was stored.
        StorageController::SaveAll();
        Support::Installation::Kill();
    });
    RunAfter(TimeSpan::FromHours(1), [](auto&) {
        // 7200 seconds to unlock less the hour between the runs leaves 3600; the tolerance covers
        // the time spent playing and starting.
        EXPECT_THAT(VideoAds2Manager::Instance()->RemainingSecondsUntilNextVideo(), FloatNear(3600, 120));
    });
}

} // namespace
