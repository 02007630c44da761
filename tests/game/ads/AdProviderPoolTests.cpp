/*
 * Drives the ad pool and the waterfall on top of it against the practice network, in a city that
 * the fixture has started. A test asks the pool to show an ad, then plays or closes the card, and
 * reads the outcome from the callback, the queues and the log. Two further fixtures change the
 * network or the consent forms between the welcome screen and play, so that the ads start under
 * those conditions.
 */
#include "game/ads/AdWaterfall.h"
#include "game/ads/AdsTest.h"
#include "game/ads/network/AdMobAdsProvider.h"
#include "game/ads/network/AdMobManager.h"
#include "game/analytics/consent/AdConsentManager.h"
#include "game/economy/stats/KVBGameStats.h"
#include "platform/services/AdConsentForms.h"

namespace {

using KVB::AdProviderType;
using testing::ElementsAre;

TEST_F(AdsTest, TheVideoProviderFillsItsQueueAndAnEmptyUnitNeverFillsQuietly) {
    EXPECT_TRUE(WaitUntil([] { return IsReady(AdProviderType::AdMobVideo); }, 5));
    // One loaded ad is enough to be ready; the extra second lets the rest of the queue of three
    // load.
    Wait(1);
    EXPECT_EQ(KVB::AdMobVideoAdsProvider::Instance().QueuedAds(), 3u);
    EXPECT_FALSE(IsReady(AdProviderType::AdMobInterstitial));
    EXPECT_EQ(KVB::AdMobInterstitialAdsProvider::Instance().QueuedAds(), 0u);
    // The interstitial unit keeps the pool retrying, ever more patiently.
    EXPECT_EQ(Pool().RetryDelay(), 120);
    // One second more than the delay of 120, so one more retry comes due, fails and lengthens the
    // delay by 10 to 130.
    Wait(121);
    EXPECT_EQ(Pool().RetryDelay(), 130);
    EXPECT_EQ(log.Count("OnAdLoaded"), 0);
}

TEST_F(AdsTest, OneAdPlaysAtATimeAndOnlyAWatchToTheEndCounts) {
    ASSERT_TRUE(WaitUntil([] { return IsReady(AdProviderType::AdMobVideo); }, 5));
    std::vector<bool> ends;
    const auto record = [&](bool success, bool) { ends.push_back(success); };
    ASSERT_TRUE(Pool().ShowAd(AdProviderType::AdMobVideo, record));
    // Two more ads are queued, but while one plays the pool calls none ready and refuses a second.
    EXPECT_FALSE(IsReady(AdProviderType::AdMobVideo));
    EXPECT_FALSE(Pool().ShowAd(AdProviderType::AdMobVideo, record));
    Watch();
    ASSERT_TRUE(Pool().ShowAd(AdProviderType::AdMobVideo, record));
    Watch(false);
    // Two entries for three calls: the refused one never reached its callback.
    EXPECT_THAT(ends, ElementsAre(true, false));
    EXPECT_EQ(KVBGameStats::Instance()->NumberOfVideosWatched(), 1);
    // Each end refills the queue.
    Wait(1);
    EXPECT_EQ(KVB::AdMobVideoAdsProvider::Instance().QueuedAds(), 3u);
}

TEST_F(AdsTest, AnAdThatFailsToShowEndsUnsuccessfullyAndNoFillLeavesNothingReady) {
    ASSERT_TRUE(WaitUntil([] { return IsReady(AdProviderType::AdMobVideo); }, 5));
    Network().failsToShow = true;
    std::optional<bool> end;
    ASSERT_TRUE(Pool().ShowAd(AdProviderType::AdMobVideo, [&](bool success, bool) { end = success; }));
    Wait(0.5);
    // An empty optional is not equal to false, so this also proves that the callback ran.
    EXPECT_EQ(end, false);
    EXPECT_FALSE(Pool().IsWatching());

    Network().failsToShow = false;
    Network().hasNoFill = true;
    log.Allow("OnAdLoaded error");
    // Three shows use up the queue of three, as nothing can load in their place. The empty
    // callback must be accepted too.
    for (int shown = 0; shown < 3; ++shown) {
        ASSERT_TRUE(Pool().ShowAd(AdProviderType::AdMobVideo, {}));
        Watch(false);
    }
    EXPECT_FALSE(IsReady(AdProviderType::AdMobVideo));
}

TEST_F(AdsTest, AWaterfallDropsKindsWithoutAProviderAndPutsTheOneUsedLast) {
    log.Allow("doesn't exist");
    const std::array sequence{AdProviderType::AdMobVideo, AdProviderType::Vungle, AdProviderType::AdMobVideo,
                              AdProviderType::TestVideo};
    // The two kinds without a provider are dropped with one log line each, while the repeated
    // video keeps both its places.
    EXPECT_THAT(KVB::AdWaterfall(sequence).ProviderSequence(),
                ElementsAre(AdProviderType::AdMobVideo, AdProviderType::AdMobVideo));
    EXPECT_EQ(log.Count("doesn't exist"), 2);

    const std::array both{AdProviderType::AdMobInterstitial, AdProviderType::AdMobVideo};
    KVB::AdWaterfall waterfall(both);
    // The interstitial has nothing to show here, so the waterfall is ready through its second
    // kind, which is the one that plays.
    ASSERT_TRUE(WaitUntil([&] { return waterfall.IsReady(); }, 5));
    ASSERT_TRUE(waterfall.ShowAd({}));
    EXPECT_THAT(waterfall.ProviderSequence(),
                ElementsAre(AdProviderType::AdMobInterstitial, AdProviderType::AdMobVideo));
    Watch();
    // An empty sequence is simply never ready.
    EXPECT_FALSE(KVB::AdWaterfall({}).IsReady());
}

TEST_F(AdsTest, TheMediatedNetworksAreToldOfTheConsent) {
    const auto& privacy = Network().Privacy();
    // This flag is the reverse of the consent while the two below state it directly, so one
    // consent reads false, true, true.
    EXPECT_EQ(privacy.at({"AppLovin", "do_not_sell"}), "false");
    EXPECT_EQ(privacy.at({"LiftoffMonetize", "ccpa_status"}), "true");
    EXPECT_EQ(privacy.at({"EngineAds", "gdpr.consent"}), "true");
}

} // namespace

// Replaces the inherited SetUp instead of extending it, since the network has to be set to fail
// before play starts it. By the time a test body runs, that start has already failed.
class BrokenNetwork : public AdsTest {
protected:
    void SetUp() override {
        Support::Playing::StartToWelcome(*this);
        Network().fails = true;
        Support::Playing::Play(*this);
    }
};

TEST_F(BrokenNetwork, ANetworkThatCannotStartShowsNothingForTheRestOfTheRun) {
    log.Allow("Initialization error");
    EXPECT_EQ(log.Count("[AdMobManager] Initialization error:\nThe practice ad network is set to fail."), 1);
    EXPECT_EQ(KVB::AdMobManager::State(), KVB::AdProviderState::Errored);
    // Mending the network changes nothing: the errored state is final, and even 300 seconds bring
    // no new attempt that succeeds.
    Network().fails = false;
    Wait(300);
    EXPECT_FALSE(IsReady(AdProviderType::AdMobVideo));
    EXPECT_FALSE(Pool().ShowAd(AdProviderType::AdMobVideo, {}));
}

/// Ad consent forms whose answer the test gives.
class ChoosingForms final : public Platform::AdConsentForms {
public:
    bool canRequestAds = false;

    // The completion is captured by copy because the parameter may be gone when the answer is
    // given. An empty argument means no error.
    void UpdateInformation(bool, Completion completion) override {
        Platform::AnswerLater([=] { completion({}); });
    }
    bool CanRequestAds() override { return canRequestAds; }
    bool IsFormAvailable() override { return false; }
    void ShowFormIfRequired(Completion completion) override {
        Platform::AnswerLater([=] { completion({}); });
    }
    void ShowPrivacyOptionsForm(Completion completion) override {
        Platform::AnswerLater([=] { completion({}); });
    }
};

// Puts its own forms in place after the welcome screen and before play, so the ads begin with a
// player who has not consented.
class WithoutConsent : public AdsTest {
protected:
    void SetUp() override {
        Support::Playing::StartToWelcome(*this);
        forms = &Platform::Install<Platform::AdConsentForms, ChoosingForms>();
        Support::Playing::Play(*this);
    }

    // Not owned: it points at the installed service, and is null until SetUp has run.
    ChoosingForms* forms = nullptr;
};

TEST_F(WithoutConsent, NothingLoadsUntilThePlayerConsents) {
    Wait(300);
    EXPECT_FALSE(IsReady(AdProviderType::AdMobVideo));
    EXPECT_EQ(KVB::AdMobVideoAdsProvider::Instance().QueuedAds(), 0u);
    EXPECT_EQ(Network().Privacy().at({"AppLovin", "do_not_sell"}), "true");

    forms->canRequestAds = true;
    // These forms announce nothing themselves, so the test raises the event. The answer is changed
    // first, so that a listener who asks the forms again hears the new one.
    KVB::AdConsentManager::ConsentChangedEvent()(true);
    EXPECT_TRUE(WaitUntil([] { return IsReady(AdProviderType::AdMobVideo); }, 2));
    EXPECT_EQ(Network().Privacy().at({"AppLovin", "do_not_sell"}), "false");
}
