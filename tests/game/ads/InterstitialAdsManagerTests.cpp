/*
 * Checks when closing a popup brings an interstitial, under limits that a loopback server hands
 * out as property lines. The fixture passes its limits to the server, waits for a pull and for the
 * first delay to run out, and only then lets the test begin. AdAfter then opens and closes one
 * popup and tells whether an ad followed.
 */
#include "game/ads/InterstitialAdsManager.h"
#include "game/ads/ServedAdsTest.h"
#include "game/interface/placement/PlacementPopupRequests.h"
#include "game/interface/settings/SettingsPopupRequests.h"

namespace {

using KVB::InterstitialAdsManager;

class Interstitials : public ServedAdsTest {
protected:
    explicit Interstitials(
        std::string limits = "ingame_interstitial_seconds_to_first=0\ningame_interstitial_interval=60")
        : ServedAdsTest(std::move(limits)) {}

    /// The first pull that the manager sees is that of the saved properties, which a new game lacks, so the first
    /// interstitial comes after the usual 240 seconds.
    void SetUp() override {
        ServedAdsTest::SetUp();
        ASSERT_TRUE(AwaitPull());
        Wait(240);
        ASSERT_TRUE(InterstitialAdsManager::Instance()->IsReady());
    }

    /// Whether closing the popup brought an ad, which is then closed.
    bool AdAfter(auto request) {
        Open(std::move(request));
        Back();
        // An ad gets one second to appear; after that the popup counts as one that brings none.
        const bool shows = WaitUntil([] { return Network().IsShowing(); }, 1);
        if (shows)
            TapOn("CloseAd");
        Settle();
        return shows;
    }
};

TEST_F(Interstitials, OnlyCertainPopupsBringOneAndThenNotBeforeTheInterval) {
    EXPECT_EQ(InterstitialAdsManager::Instance()->NextInterstitialSeconds(), 240);
    EXPECT_FALSE(AdAfter(SettingsPopupRequest()));
    EXPECT_TRUE(AdAfter(RoadSelectionPopupRequest()));
    EXPECT_EQ(InterstitialAdsManager::Instance()->InterstitialsShown(), 1);
    // The same popup is refused right after an ad and accepted again once the interval of 60
    // seconds is over.
    EXPECT_FALSE(AdAfter(RoadSelectionPopupRequest()));
    Wait(60);
    EXPECT_TRUE(AdAfter(RoadSelectionPopupRequest()));
}

class FewInterstitials : public Interstitials {
protected:
    // The interval is 0, so a refusal after the first ad can come only from the maximum of one.
    FewInterstitials()
        : Interstitials("ingame_interstitial_seconds_to_first=0\ningame_interstitial_interval=0\nmax_interstitials=1") {
    }
};

TEST_F(FewInterstitials, TheMaximumHoldsForTheManagersLife) {
    EXPECT_TRUE(AdAfter(RoadSelectionPopupRequest()));
    Wait(12);
    EXPECT_FALSE(AdAfter(RoadSelectionPopupRequest()));
    EXPECT_FALSE(InterstitialAdsManager::Instance()->IsReady());
}

class NoInterstitials : public ServedAdsTest {
protected:
    NoInterstitials() : ServedAdsTest("interstitials_allowed=FALSE\ningame_interstitial_seconds_to_first=0") {}
};

TEST_F(NoInterstitials, TheServerCanForbidThem) {
    ASSERT_TRUE(AwaitPull());
    // Waits as long as the other fixture does, so that the usual delay before the first
    // interstitial cannot be what keeps the ad away.
    Wait(240);
    Open(RoadSelectionPopupRequest());
    Back();
    EXPECT_FALSE(WaitUntil([] { return Network().IsShowing(); }, 2));
    EXPECT_FALSE(InterstitialAdsManager::Instance()->IsReady());
}

} // namespace
