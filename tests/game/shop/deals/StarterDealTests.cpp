/*
 * Follows the starter deal from its opening to its end. The city tests buy both packs and check
 * what each grants and when the offer disappears. The restart test runs the game again after hours
 * away, and the last fixture starts at the welcome to see the window open once the tutorial is
 * quit. Two states are kept apart: the time window being open, and a pack still being for sale
 * within it.
 */
#include "game/economy/KVBGameState.h"
#include "game/shop/ShopTest.h"
#include "game/shop/deals/StarterDealsManager.h"
#include "game/world/buildings/KVBBuilderManager.h"
#include "support/CityRuns.h"

namespace {

using testing::FloatNear;
using testing::HasSubstr;
using StarterDealTest = ShopTest;

StarterDealsManager& Deals() {
    return *StarterDealsManager::Instance();
}

TEST_F(StarterDealTest, BothPacksSellOnceAndTheOfferGoesWhenBothAreSold) {
    ASSERT_TRUE(Deals().IsActiveAndAvailable());
    // 28800 seconds are 8 hours. Some of them may have passed already, hence the margin here and
    // the 7h 59m on the popup.
    EXPECT_THAT(Deals().TimeRemainingSeconds(), FloatNear(28800, 30));
    const int level = KVBGameState::Instance()->Level();
    const int cranes = KVBBuilderManager::Instance()->IapCraneCount();

    TapOn("StarterDeals");
    EXPECT_EQ(TextOf("CashDeal"), "400,000 +2 2 Cranes $ 2.99");
    EXPECT_EQ(TextOf("GoldDeal"), "250 +3 3 levels $ 4.99");
    EXPECT_THAT(TextOf("StarterDealsPopup"), HasSubstr("The offer ends in 7h 59m"));

    TapOn("\"$ 4.99\"");
    TapOn("Buy");
    TapOn("\"OK\"");
    EXPECT_TRUE(Deals().HasBoughtGoldProduct());
    EXPECT_EQ(KVBGameState::Instance()->Level(), level + 3);
    // Bought, it stays on show in grey, without its button.
    EXPECT_EQ(TextOf("GoldDeal"), "250 +3 3 levels");
    // The cash pack is still unsold, so the offer stays.
    EXPECT_TRUE(Deals().IsActiveAndAvailable());

    TapOn("CashDeal");
    TapOn("Buy");
    TapOn("\"OK\"");
    EXPECT_EQ(KVBBuilderManager::Instance()->IapCraneCount(), cranes + 2);
    EXPECT_FALSE(Deals().IsActiveAndAvailable());
    EXPECT_FALSE(Sees("StarterDealsPopup") || Sees("StarterDeals"));
    // The window stays open until its end all the same.
    EXPECT_TRUE(Deals().IsActive());
}

TEST_F(StarterDealTest, APackOfAnotherKindIsNotTheDealsToGrant) {
    log.Allow("Missing product consumer");
    const KVB::WEXAStoreProduct pack(*Save::NewDictionary({{"ProductIdentifier", "gold_pack_1"}}));
    // The deals do not know the category of a gold pack, so they turn it down with false and one
    // line in the log.
    EXPECT_FALSE(Deals().ConsumeProduct(pack));
    EXPECT_EQ(log.Count("Missing product consumer for product category 'Unknown'"), 1);
}

using StarterDealRestarts = Support::CityRuns;

TEST_F(StarterDealRestarts, TheWindowRunsByTheWallClockAndNeverOpensAgain) {
    RunAfter({}, [](auto&) { EXPECT_TRUE(Deals().IsActiveAndAvailable()); });
    RunAfter(TimeSpan::FromHours(3), [](auto&) {
        EXPECT_TRUE(Deals().IsActiveAndAvailable());
        // The 8 hours less the 3 spent away leave 5.
        EXPECT_THAT(Deals().TimeRemainingSeconds(), FloatNear(5 * 3600, 120));
    });
    // The gaps add up: 3 and 6 hours make 9, past the window of 8.
    RunAfter(TimeSpan::FromHours(6), [](auto&) {
        EXPECT_FALSE(Deals().IsActive());
        EXPECT_TRUE(Deals().HasFinished());
        EXPECT_TRUE(Support::Sight::Find("StarterDeals").empty());
    });
    RunAfter(TimeSpan::FromHours(1), [](auto&) { EXPECT_FALSE(Deals().IsActive()); });
}

} // namespace

class StarterDealTutorial : public Support::EngineTest {
protected:
    void SetUp() override {
        Support::Playing::StartToWelcome(*this);
        Support::Playing::Play(*this, Support::Playing::Tutorial::Keep);
    }
};

TEST_F(StarterDealTutorial, TheWindowOpensWhenTheTutorialEnds) {
    // Time spent in the tutorial does not count: the window opens at its end with the full 8
    // hours.
    Wait(600);
    EXPECT_FALSE(Deals().IsActive());
    EXPECT_EQ(Deals().TimeRemainingSeconds(), 0);
    KVBTutorialManager::Instance()->QuitTutorial();
    Wait(1);
    EXPECT_TRUE(Deals().IsActiveAndAvailable());
    EXPECT_THAT(Deals().TimeRemainingSeconds(), FloatNear(28800, 2));
}
