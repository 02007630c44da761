/*
 * Drives the festival's main popup through its delivery, wallet, exchange and video tabs, and the
 * reward popup that follows the end. Tests fill the wallet, open a tab with OpenOn, tap, and
 * compare texts, gold, cash and tokens with the numbers in the fixture's Balance text. WinTheFair
 * takes the festival to its won phase, and PassTime moves it past its deadlines, so the same popup
 * is seen before and after a phase change.
 */
#include "FestivalScreensTest.h"
#include "engine/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Label.h"
#include "game/economy/KVBGameState.h"
#include "game/festival/popups/main/FestivalPopupRequest.h"
#include "game/festival/popups/main/FestivalPopupState.h"
#include "game/festival/popups/rewards/FestivalRewardPopupState.h"
#include "game/festival/requirements/FestivalRewardAcceptedRequirement.h"
#include "game/interface/popups/GenericPopupState.h"
#include "game/interface/widgets/InteractableButton.h"
#include "game/interface/widgets/TabView.h"

using namespace KVBFestivalSystem;

namespace {

class FestivalPopup : public FestivalScreensTest {
protected:
    // Returns void because ASSERT_TRUE needs it. Settle comes before the last check so that the
    // popup has had time to open.
    void OpenOn(FestivalPopupTab tab) {
        ASSERT_TRUE(FestivalPopupRequest::DoRequestIfAvailable(tab));
        Settle();
        ASSERT_TRUE(IsOpen<FestivalPopupState>());
    }
    // Tests compare this index with a FestivalPopupTab cast to int, so the tabs in the view must
    // stand in the order of that enum.
    static int ActiveTab() {
        return Engine::Object::Find("Interface")
            ->FindDescendant("FestivalPopup")
            ->GetInChildren<KVB::TabView>()
            ->ActiveTabIndex();
    }
    // Inactive objects are skipped, so a hidden button gives false just as a disabled one does.
    static bool IsInteractable(std::string_view name) {
        const Engine::Object* button = Engine::Object::Find("Interface")->FindDescendant(name, Engine::Inactive::Skip);
        return button && button->GetInChildren<KVB::InteractableButton>()->Interactable();
    }
    static Decimal Gold() { return KVBGameState::Instance()->Balance().GetValue(Currencies::Gold); }

    /// The delivery made, and the day until the next one over.
    void WinTheFair() {
        // Exactly what fairCrates and fairPower ask for, so the delivery leaves no crates or
        // batteries behind.
        Wallet().Earn(FestivalCurrencies::Parse("crate,20,battery,30"));
        OpenOn(FestivalPopupTab::Delivery);
        TapOn("Deliver");
        TapOn("Close");
        // fairDelivered needs both the delivery and the 86400 seconds of fairSoon. This stays
        // under the 172800 seconds after which fairLate would lead to fairLost instead.
        PassTime(86'400);
    }
};

TEST_F(FestivalPopup, ShowsWhatEachCharacterAsksAndHowMuchTheWalletHolds) {
    // More crates than asked, too little power.
    Wallet().Earn(FestivalCurrencies::Parse("crate,35,battery,12"));
    OpenOn(FestivalPopupTab::Delivery);
    EXPECT_EQ(ActiveTab(), static_cast<int>(FestivalPopupTab::Delivery));
    EXPECT_THAT(TextOf("Requests"), testing::HasSubstr("Barney Watch a short video"));
    // The wallet holds 35 crates, but the count shown stops at the 20 asked for.
    EXPECT_THAT(TextOf("Requests"), testing::HasSubstr("Crates 20/20"));
    EXPECT_THAT(TextOf("Requests"), testing::HasSubstr("Batteries 12/30"));
    EXPECT_FALSE(IsInteractable("Deliver"));

    // Any change of the wallet shows at once.
    Wallet().Earn(FestivalCurrencies::Parse("battery,18"));
    // One step lets the open popup take up the new amount before its text is read.
    Step();
    EXPECT_THAT(TextOf("Requests"), testing::HasSubstr("Batteries 30/30"));
    EXPECT_TRUE(IsInteractable("Deliver"));

    TapOn("Deliver");
    // The delivery takes what was asked and no more: 35 - 20 crates leave 15, and 12 + 18 - 30
    // batteries leave 0.
    EXPECT_EQ(Wallet().GetValue(FestivalCurrencyType::Crate), 15);
    EXPECT_EQ(Wallet().GetValue(FestivalCurrencyType::Battery), 0);
    EXPECT_THAT(TextOf("Done"), testing::HasSubstr("Delivery 1 done!"));
    EXPECT_THAT(TextOf("Done"), testing::HasSubstr("You have earned a rare building"));
    EXPECT_FALSE(Sees("Deliver"));
}

/// The same delivery, with volunteers asked for as well.
class ThreeRequests : public FestivalPopup {
protected:
    // Puts a third requirement in the delivery's list and defines it right after; the rest of the
    // plan stays as it was.
    std::string Plan() const override {
        return BalanceWith("fairDelivery.requirements = [fairCrates, fairPower]",
                           "fairDelivery.requirements = [fairCrates, fairPower, fairHelpers]\n"
                           "fairHelpers.type = festivalDelivery\n"
                           "fairHelpers.character = RecruitmentManager\n"
                           "fairHelpers.currency = citizen,10\n"
                           "fairHelpers.contentMessage = fairAsk\n"
                           "fairHelpers.successMessage = fairThanks\n"
                           "fairHelpers.helperMessage = fairHelp");
    }
};

// Too tall a tab pushes the deliver button off the screen, or squeezes the tabs above it.
TEST_F(ThreeRequests, FitTheTabWithTheDeliverButton) {
    OpenOn(FestivalPopupTab::Delivery);
    EXPECT_THAT(TextOf("Requests"), testing::HasSubstr("Volunteers 0/10"));
    Engine::Object& popup = *Engine::Object::Find("Interface")->FindDescendant("FestivalPopup");
    for (const Engine::UI::Label* label : popup.GetAllInChildren<Engine::UI::Label>()) {
        EXPECT_FALSE(label->Overflows()) << label->Owner().Path();
        // A label may avoid overflowing by shrinking its text, so the fitted size must also equal
        // the size that its style asks for.
        EXPECT_EQ(label->FittedFontSize(), label->Style().fontSize) << label->Owner().Path() << ": " << label->Text();
    }
    const Rect button = Engine::UI::RectOf(*popup.FindDescendant("Deliver")).WorldRect();
    const Rect screen = Engine::Screen::Bounds().Expanded(1);
    // With both opposite corners inside, the whole button is on the screen. The bounds are widened
    // by one unit to forgive rounding.
    EXPECT_TRUE(screen.Contains(button.Min()) && screen.Contains(button.Max()));
}

TEST_F(FestivalPopup, ATabWithNothingToShowPassesToTheNext) {
    // fairWon has no activities and no delivery among its requirements, which leaves the delivery,
    // exchange and video tabs without content.
    WinTheFair();
    // The end's reward comes first; the festival is still on until it has been claimed.
    ASSERT_TRUE(IsOpen<FestivalRewardPopupState>());
    PopupManager::Instance()->CloseRecursive(false);
    OpenOn(FestivalPopupTab::Delivery);
    EXPECT_EQ(ActiveTab(), static_cast<int>(FestivalPopupTab::Wallet));

    // The last tab is taken even when it is hidden; its button does nothing without the phase's videos.
    PopupManager::Instance()->CloseRecursive(false);
    OpenOn(FestivalPopupTab::Exchange);
    EXPECT_EQ(ActiveTab(), static_cast<int>(FestivalPopupTab::WatchVideo));
    EXPECT_FALSE(IsInteractable("Watch"));
    TapOn("Watch");
    EXPECT_TRUE(IsOpen<FestivalPopupState>());
}

TEST_F(FestivalPopup, TheBackKeyClaimsTheRewardAsContinueDoes) {
    WinTheFair();
    ASSERT_TRUE(IsOpen<FestivalRewardPopupState>());
    EXPECT_THAT(TextOf("FestivalRewardPopup"), testing::HasSubstr("Festival was a triumph!"));
    // Read after the reward has opened and before it is claimed, so that the difference is the
    // payment alone.
    const Decimal cash = KVBGameState::Instance()->Balance().GetValue(Currencies::Cash);
    Back();
    Wait(2);
    EXPECT_FALSE(IsOpen<FestivalRewardPopupState>());
    // The five tokens that it began with, at ten each.
    EXPECT_EQ(KVBGameState::Instance()->Balance().GetValue(Currencies::Cash), cash + 50);
    // The claim meets fairClaimed, and fairWonEnd names no next phase, so the festival is over.
    EXPECT_FALSE(Manager().IsFestivalActive());
}

TEST_F(FestivalPopup, AnExchangeConfirmedOnceItIsNoLongerOfferedSpendsNothing) {
    OpenOn(FestivalPopupTab::Exchange);
    const Decimal gold = Gold();
    TapOn("BuyTokens");
    ASSERT_TRUE(IsOpen<GenericPopupState>());
    // The deadline passes while the player makes up their mind.
    PassTime(2 * 86'400);
    TapOn("Gold");
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(Wallet().GetValue(FestivalCurrencyType::Token), 5);
}

TEST_F(FestivalPopup, AnExchangePaysGoldForTokensBeyondTheStorage) {
    OpenOn(FestivalPopupTab::Exchange);
    const Decimal gold = Gold();
    TapOn("\"10\"");
    TapOn("Gold");
    // The small offer gives 50 tokens for 10 gold, on top of the 5 tokens that the wallet began
    // with.
    EXPECT_EQ(Gold(), gold - 10);
    EXPECT_EQ(Wallet().GetValue(FestivalCurrencyType::Token), 55);
}

} // namespace
