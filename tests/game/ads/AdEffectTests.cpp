/*
 * Runs whole cities to check rewards that last a limited time: double speed and extra collections.
 * Each effect is created through the shared manager, changes a global value while it is active and
 * shows its remaining time on a HUD button. The tests move time on, leave the game, change scenes
 * or restart, and check that the global value goes back exactly when the effect is over.
 */
#include "framework/time/Timing.h"
#include "game/ads/VideoAdsManagers.h"
#include "game/ads/effects/KVBAdEffectManager.h"
#include "game/city/commerce/CommercialProfitBehaviour.h"
#include "game/interface/CityTest.h"
#include "game/shell/cloud/StorageController.h"
#include "game/shell/lifecycle/KVBAutoSaver.h"
#include "support/CityRuns.h"

namespace {

namespace Timing = TALMO::Scheduling::Timing;
using KVBFestivalSystem::CommercialProfitBehaviour;
using AdEffectTest = CityTest;

KVBAdEffectManager& Effects() {
    return *KVBAdEffectManager::Instance();
}

/// How full the ring of that HUD button is.
float Fill(std::string_view button) {
    // Each step relies on the one before, so this works only while the interface and the button
    // exist.
    return Engine::Object::Find("Interface")
        ->FindDescendant(button)
        ->FindDescendant("Ring")
        ->Require<Engine::UI::Image>()
        .FillAmount();
}

TEST_F(AdEffectTest, DoubleSpeedRunsAtNormalSpeedWhileThePlayerIsAwayAndEndsOnTime) {
    std::vector<std::string> events;
    Effects().OnEffectStarted += [&](AdEffect&) { events.push_back("started"); };
    Effects().OnEffectEnded += [&](AdEffect&) { events.push_back("ended"); };
    Effects().CreateEffect<TimeAdEffect>(900);
    EXPECT_EQ(Timing::GameScale(), 2);
    EXPECT_EQ(Timing::AnimationScale(), 4);

    // Leaving sets the speed back without ending the effect, which is why returning can double it
    // again.
    KVBAutoSaver::Instance()->FireLeaveGame();
    EXPECT_EQ(Timing::GameScale(), 1);
    KVBAutoSaver::Instance()->FireReturnToGame();
    EXPECT_EQ(Timing::GameScale(), 2);

    // One short of the 900 and then one past it, so an effect that ran out at double rate would be
    // caught.
    Wait(899);
    EXPECT_TRUE(Effects().IsEffectActive<TimeAdEffect>());
    Wait(2);
    EXPECT_FALSE(Effects().IsEffectActive<TimeAdEffect>());
    EXPECT_EQ(Timing::GameScale(), 1);
    EXPECT_EQ(Timing::AnimationScale(), 1);
    EXPECT_THAT(events, testing::ElementsAre("started", "ended"));
}

TEST_F(AdEffectTest, TwoKindsRunSideBySideEachWithItsOwnButton) {
    Effects().CreateEffect<ExtraCollectAdEffect>(900);
    Wait(100);
    Effects().CreateEffect<TimeAdEffect>(900);
    ASSERT_NE(Effects().GetEffect<ExtraCollectAdEffect>(), nullptr);
    EXPECT_EQ(Effects().ActiveAdEffects().size(), 2u);
    Wait(1);
    // The first effect has run for 100 + 1 of its 900 seconds and the second for 1, so the rings
    // stand near 0.89 and 1.
    EXPECT_NEAR(Fill("ExtraCollectAdEffect"), 1 - 101.0 / 900, 0.01);
    EXPECT_NEAR(Fill("TimeAdEffect"), 1 - 1.0 / 900, 0.01);

    // Pressing the button of a running effect only tells how long it has left.
    TapOn("ExtraCollectAdEffect");
    // 900 - 101 leaves 799 seconds, which is 13 minutes and 19 seconds.
    EXPECT_THAT(TextOf("GenericPopup"), testing::HasSubstr("Still running for 13"));
    TapOn("\"OK\"");
    EXPECT_EQ(Effects().ActiveAdEffects().size(), 2u);

    // Brings the first effect to 901 seconds and the second to 801, so only the first is over.
    Wait(800);
    EXPECT_FALSE(Effects().IsEffectActive<ExtraCollectAdEffect>());
    // Back to whether a video is ready.
    EXPECT_EQ(Fill("ExtraCollectAdEffect"), KVB::VideoAds2Manager::Instance()->IsReady() ? 1 : 0);
    EXPECT_TRUE(Effects().IsEffectActive<TimeAdEffect>());
}

TEST_F(AdEffectTest, AnExtraCollectionEndsWithTheCityEvenWhenItsTimeRunsOutElsewhere) {
    Effects().CreateEffect<ExtraCollectAdEffect>(3600);
    EXPECT_EQ(CommercialProfitBehaviour::MultipleCollectTimes(), 1);
    // Away for long enough that the game starts over at the welcome screen.
    Away(1000);
    Support::Playing::AwaitScene(*this, "Welcome");
    EXPECT_EQ(CommercialProfitBehaviour::MultipleCollectTimes(), 0);
    // The effect runs out while no city is open. Its extra collection was already taken off, and
    // taking it off again would leave -1 below.
    clocks.Advance(3600);
    Support::Playing::Play(*this);
    EXPECT_TRUE(Effects().ActiveAdEffects().empty());
    EXPECT_EQ(CommercialProfitBehaviour::MultipleCollectTimes(), 0);
}

using AdEffectRestarts = Support::CityRuns;

TEST_F(AdEffectRestarts, AnEffectOutlastsARestartButNotItsEndWhileTheGameWasClosed) {
    // The time given is how long the game was closed before the run starts.
    RunAfter({}, [](auto&) {
        Effects().CreateEffect<TimeAdEffect>(900);
        Effects().CreateEffect<ExtraCollectAdEffect>(900);
    });
    RunAfter(TimeSpan::FromMinutes(5), [](auto&) {
        EXPECT_TRUE(Effects().IsEffectActive<TimeAdEffect>());
        EXPECT_TRUE(Effects().IsEffectActive<ExtraCollectAdEffect>());
        EXPECT_EQ(Timing::GameScale(), 2);
        // The HUD takes them up where they are, some five minutes in.
        EXPECT_NEAR(Fill("TimeAdEffect"), 1 - 300.0 / 900, 0.05);
        EXPECT_NEAR(Fill("ExtraCollectAdEffect"), 1 - 300.0 / 900, 0.05);
    });
    RunAfter(TimeSpan::FromHours(2), [](auto&) {
        EXPECT_TRUE(Effects().ActiveAdEffects().empty());
        EXPECT_EQ(Timing::GameScale(), 1);
        EXPECT_EQ(Timing::AnimationScale(), 1);
    });
}

TEST_F(AdEffectRestarts, ASpeedThatWasSavedOutlivesNeitherItsEndNorAKill) {
    RunAfter({}, [](auto&) {
        Effects().CreateEffect<TimeAdEffect>(900);
        // Saves while the speed is doubled, then ends the run without leaving the game in the
        // usual way, so what is stored still belongs to the doubled speed.
        StorageController::SaveAll();
        Support::Installation::Kill();
    });
    RunAfter(TimeSpan::FromMinutes(5), [](auto&) {
        EXPECT_EQ(Timing::GameScale(), 2);
        StorageController::SaveAll();
        Support::Installation::Kill();
    });
    RunAfter(TimeSpan::FromHours(1), [](auto&) {
        // Two saves were made at double speed, but the 900 seconds are long over, so the run must
        // start at normal speed.
        EXPECT_TRUE(Effects().ActiveAdEffects().empty());
        EXPECT_EQ(Timing::GameScale(), 1);
        EXPECT_EQ(Timing::AnimationScale(), 1);
    });
}

} // namespace
