/*
 * Checks the activity that rewards watched videos, from the first video through the one that
 * doubles the reward to collecting it. WatchOne waits until a video can be shown, starts it and
 * plays it out, and the callback notes in ends whether it succeeded. Collecting pays the wallet
 * and starts the streak over.
 */
#include "game/ads/AdsTest.h"
#include "game/ads/VideoAds3Manager.h"
#include "game/festival/FestivalPlan.h"
#include "game/festival/activities/FestivalVideoWatching.h"
#include "game/festival/wallet/FestivalWallet.h"

namespace KVBFestivalSystem {
namespace {

/// One reward on offer, doubled by a second video.
class VideoWatchingTest : public AdsTest {
protected:
    VideoWatchingTest()
        : plan(Properties::FromText("festivalSystem.festivals = []\n"
                                    "videos.type = festivalVideoWatching\n"
                                    "videos.rewards = [token,4]\n"
                                    "videos.rewardMultiplier = 2\n")),
          videos(plan->GetProperties<FestivalVideoWatchingProperties>("videos"), wallet) {
        wallet.ApplyCapacities(FestivalCurrencies::Parse("token,100"), FestivalCurrencies::Parse("token,50"));
    }

    // A failed assertion in here leaves only this helper; the test that called it goes on.
    void WatchOne() {
        ASSERT_TRUE(WaitUntil([&] { return videos.CanShowVideoAd(); }, 31));
        ASSERT_TRUE(videos.ShowVideoAd([this](bool success, bool) { ends.push_back(success); }));
        Watch();
    }

    // The activity is built from the plan and the wallet, so both have to stay declared before it.
    std::unique_ptr<Properties> plan;
    FestivalWallet wallet;
    FestivalVideoWatching videos;
    std::vector<bool> ends;
};

TEST_F(VideoWatchingTest, TwoVideosDoubleTheRewardAndCollectingStartsOver) {
    EXPECT_FALSE(videos.CanCollectReward());
    WatchOne();
    EXPECT_EQ(videos.VideoWatchReward(), FestivalCurrency("token", 4));
    EXPECT_TRUE(videos.CanCollectReward());
    WatchOne();
    EXPECT_EQ(videos.VideoWatchReward(), FestivalCurrency("token", 8));
    EXPECT_EQ(ends, (std::vector<bool>{true, true}));
    // Two videos are the limit for one reward, 4 times 2, until it is collected.
    EXPECT_FALSE(videos.CanShowVideoAd());
    EXPECT_FALSE(videos.CanMultiplyReward());

    videos.CollectVideoReward();
    EXPECT_EQ(wallet.GetValue(FestivalCurrencyType::Token), 8);
    EXPECT_EQ(videos.VideoStreak(), 0);
    EXPECT_EQ(videos.VideoWatchReward(), FestivalCurrency("token", 4));
}

} // namespace
} // namespace KVBFestivalSystem
