#include "FestivalScreensTest.h"
#include "app/stand_ins/PracticeAds.h"
#include "game/ads/VideoAds3Manager.h"
#include "game/city/commerce/CommercialFestivalBuilding.h"
#include "game/city/world_map/WorldMapController.h"
#include "game/economy/KVBGameState.h"
#include "game/festival/activities/FestivalCharacterMessage.h"
#include "game/festival/popups/characters/FestivalCharacterMessagePopupState.h"
#include "game/festival/popups/characters/FestivalCommercialConversionPopupState.h"
#include "game/festival/popups/delivery/FestivalDeliveryIntroPopupState.h"
#include "game/festival/popups/main/FestivalPopupRequest.h"
#include "game/festival/popups/main/FestivalPopupState.h"
#include "game/festival/popups/rewards/FestivalRewardPopupState.h"
#include "game/festival/popups/rewards/FestivalVideoRewardPopupState.h"
#include "game/festival/views/FestivalBuildingIcons.h"
#include "game/interface/buildings/details/BuildingPopupState.h"
#include "game/interface/popups/GenericPopupState.h"
#include "game/shell/lifecycle/KVBSessionRestarter.h"
#include "game/world/icons/GridTileIconManager.h"
#include "platform/Services.h"

using namespace KVBFestivalSystem;

namespace {

class FestivalVideos : public FestivalScreensTest {
protected:
    static App::PracticeAds& Network() { return dynamic_cast<App::PracticeAds&>(Platform::Get<Platform::AdNetwork>()); }
    static bool VideoReady() { return KVB::VideoAds3Manager::Instance()->IsReady(); }

    /// Plays the practice card to its end.
    void Watch() {
        ASSERT_TRUE(WaitUntil([] { return Network().IsShowing(); }, 2));
        Wait(App::PracticeAds::RewardedCountdown + 0.5);
        TapOn("CloseAd");
        Settle();
    }

    /// The first video watched from the festival popup's tab, which opens the reward for it.
    void WatchFromTheTab() {
        ASSERT_TRUE(WaitUntil(&FestivalVideos::VideoReady, 31));
        ASSERT_TRUE(FestivalPopupRequest::DoRequestIfAvailable(FestivalPopupTab::WatchVideo));
        Settle();
        TapOn("Watch");
        Watch();
        ASSERT_TRUE(IsOpen<FestivalVideoRewardPopupState>());
    }
};

TEST_F(FestivalVideos, TheBackKeyCollectsTheVideoReward) {
    WatchFromTheTab();
    const std::int64_t tokens = Wallet().GetValue(FestivalCurrencyType::Token);
    Back();
    EXPECT_FALSE(IsOpen<FestivalVideoRewardPopupState>());
    EXPECT_EQ(Wallet().GetValue(FestivalCurrencyType::Token), tokens + 20);
}

// A video that could not start must not leave the popup deaf to the next one that is ready.
TEST_F(FestivalVideos, ARefusedVideoStillLetsTheOfferComeBack) {
    // The network has nothing more once the cards it holds are gone.
    log.Allow("OnAdLoaded error");
    Network().hasNoFill = true;
    WatchFromTheTab();
    while (VideoReady()) {
        ASSERT_TRUE(KVB::VideoAds3Manager::Instance()->ShowAd());
        ASSERT_TRUE(WaitUntil([] { return Network().IsShowing(); }, 2));
        TapOn("CloseAd");
    }
    EXPECT_FALSE(Sees("WatchAgain"));
    dynamic_cast<FestivalVideoRewardPopupState&>(const_cast<State&>(*CurrentState())).ShowVideoAd();
    EXPECT_TRUE(IsOpen<FestivalVideoRewardPopupState>());

    Network().hasNoFill = false;
    ASSERT_TRUE(WaitUntil(&FestivalVideos::VideoReady, 300));
    Settle();
    EXPECT_TRUE(Sees("WatchAgain"));
    TapOn("WatchAgain");
    Watch();
    EXPECT_TRUE(IsOpen<FestivalVideoRewardPopupState>());
    EXPECT_THAT(TextOf("FestivalVideoRewardPopup"), testing::HasSubstr("30 Tokens"));
    EXPECT_FALSE(Sees("WatchAgain"));
}

// The producing icon's boost leads to the building's popup, which offers the video and shows what it does.
TEST_F(FestivalVideos, TheBoostOnAConvertedShopOpensItsPopup) {
    const Handle<KVBBuilding> bakery = Built("Bakery");
    auto& shop = dynamic_cast<CommercialFestivalBuilding&>(*bakery);
    Wallet().EarnIgnoreHardCap(FestivalCurrencies::Parse("token,10"));
    ASSERT_TRUE(shop.ConvertToFestivalBuilding());
    ASSERT_TRUE(shop.IsConvertedForFestival());
    ASSERT_TRUE(WaitUntil(&FestivalVideos::VideoReady, 31));
    Step();
    auto* icon = shop.Icons().SetIcon<FestivalProducingGridTileIcon>(KVBEnums::GridTileIconType::FestivalProducing);
    ASSERT_NE(icon, nullptr);
    icon->OnVideoProductionBoostButtonClicked();
    Settle();
    EXPECT_TRUE(IsOpen<BuildingPopupState>());
    EXPECT_FALSE(Network().IsShowing());
}

/// A festival whose end offers other tokens for gold.
class FestivalExchangeAfterwards : public FestivalScreensTest {
protected:
    std::string Plan() const override {
        return BalanceWith("fairWon.phaseTags = [EndPhase3Stars]\n",
                           "fairWon.phaseTags = [EndPhase3Stars]\n"
                           "fairWon.phaseActivities = [fairLastExchange]\n"
                           "fairLastExchange.type = festivalExchangeForTokens\n"
                           "fairLastExchange.exchanges = [fairLastOffer]\n"
                           "fairLastOffer.type = festivalExchange\n"
                           "fairLastOffer.goldCost = Gold,3\n"
                           "fairLastOffer.tokens = token,777\n");
    }
};

TEST_F(FestivalExchangeAfterwards, TheOffersFollowThePhase) {
    ASSERT_TRUE(FestivalPopupRequest::DoRequestIfAvailable(FestivalPopupTab::Exchange));
    Settle();
    EXPECT_THAT(TextOf("Offers"), testing::HasSubstr("250"));
    TapOn("Close");

    Wallet().Earn(FestivalCurrencies::Parse("crate,20,battery,30"));
    ASSERT_TRUE(FestivalPopupRequest::DoRequestIfAvailable(FestivalPopupTab::Delivery));
    Settle();
    TapOn("Deliver");
    TapOn("Close");
    PassTime(86'400);
    // The end's reward comes first.
    PopupManager::Instance()->CloseRecursive(false);
    Settle();

    ASSERT_TRUE(FestivalPopupRequest::DoRequestIfAvailable(FestivalPopupTab::Exchange));
    Settle();
    ASSERT_TRUE(IsOpen<FestivalPopupState>());
    EXPECT_THAT(TextOf("Offers"), testing::HasSubstr("777"));
    EXPECT_THAT(TextOf("Offers"), testing::Not(testing::HasSubstr("250")));
}

/// A festival whose delivery is introduced by its characters, which begins while the player looks at the map.
class FestivalSeenFromTheMap : public FestivalScreensTest {
protected:
    std::string Plan() const override {
        return BalanceWith("fairDeliver.phaseActivities = [fairExchange, fairVideo, fairBakeries]\n",
                           "fairDeliver.phaseActivities = [fairExchange, fairVideo, fairBakeries, fairIntro]\n"
                           "fairIntro.type = festivalCharacterDeliveryIntroMessage\n"
                           "fairIntro.messageSequences = [fairSayCrates]\n"
                           "fairSayCrates.type = festivalCharacterMessage\n"
                           "fairSayCrates.character = CratesManager\n"
                           "fairSayCrates.currencyType = Crate\n"
                           "fairSayCrates.messages = [fairAsk]\n");
    }
    void BeforeTheFestival() override { ToggleMap(); }

    void ToggleMap() {
        WorldMapController::Instance()->ToggleWorldMap({}, false);
        Wait(4);
    }
};

TEST_F(FestivalSeenFromTheMap, TheIntroWaitsForTheIslandAndOnlyWhileItsDeliveryRuns) {
    ASSERT_TRUE(WorldMapController::Instance()->IsWorldMapVisible());
    EXPECT_FALSE(IsOpen<FestivalDeliveryIntroPopupState>());
    ToggleMap();
    Settle();
    EXPECT_TRUE(IsOpen<FestivalDeliveryIntroPopupState>());
    PopupManager::Instance()->CloseRecursive(false);
    Settle();
}

// The game, back after a long absence, begins a new session and closes the intro unanswered: it is kept as on
// screen, so that the new session shows it.
TEST_F(FestivalSeenFromTheMap, AnIntroThatANewSessionClosesIsNotCountedAsSeen) {
    ToggleMap();
    Settle();
    ASSERT_TRUE(IsOpen<FestivalDeliveryIntroPopupState>());
    const auto intro = Manager().GetFirstActivity<FestivalCharacterDeliveryIntroMessage>();
    ASSERT_NE(intro, nullptr);
    KVBSessionRestarter::Instance()->RestartNow();
    EXPECT_FALSE(IsOpen<FestivalDeliveryIntroPopupState>());
    EXPECT_EQ(intro->CurrentState(), FestivalMessageActivity::State::Showing);
}

// The deadline passes while the map is open: the end's reward waits for the island, and the delivery that the intro
// would have told of is gone.
TEST_F(FestivalSeenFromTheMap, TheEndsRewardThatBeganOnTheMapComesOnTheIsland) {
    PassTime(2 * 86'400);
    ASSERT_TRUE(WorldMapController::Instance()->IsWorldMapVisible());
    ToggleMap();
    Settle();
    ASSERT_TRUE(IsOpen<FestivalRewardPopupState>());
    Back();
    Settle();
    EXPECT_FALSE(IsOpen<FestivalDeliveryIntroPopupState>());
    EXPECT_FALSE(Manager().IsFestivalActive());
}

/// A bakery that the fair wants, in a town that has not heard the fair's pitch for it yet.
class FestivalShopOffer : public FestivalScreensTest {
protected:
    CommercialFestivalBuilding& Bakery() {
        if (!_bakery)
            _bakery = Built("Bakery");
        return dynamic_cast<CommercialFestivalBuilding&>(*_bakery);
    }
    static Decimal Cash() { return KVBGameState::Instance()->Balance().GetValue(Currencies::Cash); }
    static std::int64_t Tokens() { return Wallet().GetValue(FestivalCurrencyType::Token); }

    /// The offer, after its introduction.
    void OpenTheOffer() {
        Bakery().OnFestivalCommercialConversionIconClicked();
        Settle();
        ASSERT_TRUE(IsOpen<FestivalCharacterMessagePopupState>());
        TapOn("ok");
        Settle();
        ASSERT_TRUE(IsOpen<FestivalCommercialConversionPopupState>());
    }
    /// The end that came meanwhile, claimed once what lay over it is closed; gives the cash it paid.
    Decimal ClaimTheEnd() {
        const Decimal cash = Cash();
        EXPECT_TRUE(WaitUntil([] { return IsOpen<FestivalRewardPopupState>(); }, 5));
        TapOn("Continue");
        Wait(2);
        EXPECT_FALSE(Manager().IsFestivalActive());
        return Cash() - cash;
    }

private:
    Handle<KVBBuilding> _bakery;
};

// The deadline passes while the player reads the offer: converting afterwards spends nothing and converts nothing,
// and the end pays the tokens as leftovers, once.
TEST_F(FestivalShopOffer, TheEndUnderTheOfferConvertsNothing) {
    Wallet().Earn(FestivalCurrencies::Parse("token,5"));
    OpenTheOffer();
    PassTime(2 * 86'400);
    TapOn("Convert");
    Settle();
    EXPECT_FALSE(Bakery().IsConvertedForFestival());
    EXPECT_EQ(Tokens(), 10);
    ASSERT_TRUE(IsOpen<FestivalCommercialConversionPopupState>());
    TapOn("Close");
    EXPECT_EQ(ClaimTheEnd(), 100);
    EXPECT_FALSE(Bakery().IsConvertedForFestival());
}

// The deadline passes while the player is told that the offer costs more tokens than they have: its OK leads nowhere
// that belongs to the festival, and the end pays what there was.
TEST_F(FestivalShopOffer, TheEndUnderTheMissingTokensLeadsOnToIt) {
    OpenTheOffer();
    TapOn("Convert");
    Settle();
    ASSERT_TRUE(IsOpen<GenericPopupState>());
    EXPECT_THAT(TextOf("GenericPopup"), testing::HasSubstr("Not enough Tokens"));
    PassTime(2 * 86'400);
    TapOn("Green");
    Settle();
    EXPECT_FALSE(IsOpen<FestivalPopupState>());
    EXPECT_EQ(Tokens(), 5);
    EXPECT_EQ(ClaimTheEnd(), 50);
    EXPECT_FALSE(Bakery().IsConvertedForFestival());
}

} // namespace
