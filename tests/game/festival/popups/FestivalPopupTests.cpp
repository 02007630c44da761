#include "FestivalScreensTest.h"
#include "game/festival/popups/main/FestivalPopupRequest.h"
#include "game/festival/popups/main/FestivalPopupState.h"

using namespace KVBFestivalSystem;

namespace {

using FestivalPopup = FestivalScreensTest;

TEST_F(FestivalPopup, Shots) {
    Wallet().Earn(FestivalCurrencies::Parse("crate,20,battery,12"));
    ASSERT_TRUE(FestivalPopupRequest::DoRequestIfAvailable(FestivalPopupTab::Delivery));
    Settle();
    EXPECT_TRUE(IsOpen<FestivalPopupState>());
    SaveScreenshot("/tmp/fui_delivery.png");
    TapOn("WalletTab");
    SaveScreenshot("/tmp/fui_wallet.png");
    TapOn("ExchangeTab");
    SaveScreenshot("/tmp/fui_exchange.png");
    TapOn("WatchVideoTab");
    SaveScreenshot("/tmp/fui_video.png");
}

} // namespace
