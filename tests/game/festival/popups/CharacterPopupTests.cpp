/*
 * Opens the festival's character popups one at a time over the small festival that the base
 * fixture runs, then plays the player's taps and reads the outcome. A test passes a request to
 * Open and acts through TapOn or Back. The results show in counters raised by the request's
 * callbacks, in the text on screen, in the wallet and balance, and in IsOpen.
 */
#include "FestivalScreensTest.h"
#include "framework/localization/Localization.h"
#include "game/economy/KVBGameState.h"
#include "game/festival/popups/characters/FestivalBuildingIntroPopupState.h"
#include "game/festival/popups/characters/FestivalCharacterPopupRequests.h"
#include "game/festival/popups/characters/FestivalIncreaseCapPopupState.h"
#include "game/festival/popups/delivery/FestivalDeliveryIntroPopupRequest.h"
#include "game/festival/popups/delivery/FestivalDeliveryIntroPopupState.h"
#include "game/festival/popups/delivery/FestivalDeliveryIntroPopupView.h"
#include "game/festival/popups/main/FestivalPopupRequest.h"
#include "game/festival/popups/rewards/FestivalRewardInfoPopupRequest.h"
#include "game/festival/popups/rewards/FestivalRewardInfoPopupView.h"
#include "game/festival/properties/ActivityProperties.h"
#include "game/festival/requirements/FestivalDeliveryRequirement.h"
#include "support/Sight.h"

using namespace KVBFestivalSystem;

namespace {

class CharacterPopup : public FestivalScreensTest {
protected:
    /// The characters' words before the delivery: one for each of its currencies, and one for another.
    std::shared_ptr<const FestivalCharacterDeliveryIntroMessageProperties> IntroMessages() {
        // The whole Balance text goes in front because the sequences refer to fairAsk and
        // fairHelp, which are defined there. This registry is separate from the one that the
        // running manager was given.
        _registry = Properties::FromText(std::string(Balance) + R"(
fairIntro.type = festivalCharacterDeliveryIntroMessage
fairIntro.messageSequences = [fairSayCrates, fairSayVolunteers, fairSayPower]
fairSayCrates.type = festivalCharacterMessage
fairSayCrates.character = CratesManager
fairSayCrates.currencyType = Crate
fairSayCrates.messages = [fairAsk]
fairSayVolunteers.type = festivalCharacterMessage
fairSayVolunteers.character = RecruitmentManager
fairSayVolunteers.currencyType = Citizen
fairSayVolunteers.messages = [fairAsk]
fairSayPower.type = festivalCharacterMessage
fairSayPower.character = EnergyManager
fairSayPower.currencyType = Battery
fairSayPower.messages = [fairHelp]
)");
        return _registry->GetProperties<FestivalCharacterDeliveryIntroMessageProperties>("fairIntro");
    }

private:
    // Keeps the parsed text for as long as the test runs; another call to IntroMessages replaces
    // it.
    std::unique_ptr<Properties> _registry;
};

TEST_F(CharacterPopup, AnIntroRunsOneOfItsActionsOnceHoweverItIsTapped) {
    int next = 0;
    int skip = 0;
    int closed = 0;
    Open(FestivalBuildingIntroPopupRequest(
        FestivalCharacterType::FestivalManager, Localization::Key("pick_a_nice_spot"),
        FestivalBuildingIntroPopupIconType::PresentWithStars, [&next] { ++next; }, [&skip] { ++skip; },
        [&closed] { ++closed; }));
    EXPECT_THAT(TextOf("FestivalBuildingIntroPopup"), testing::HasSubstr("Maestro Lucius"));
    TapOn("festival.next");
    // A second input, after the popup has acted on the first, must raise no counter.
    Back();
    EXPECT_EQ(next, 1);
    // The counters only go up, so a sum of 0 means that neither skip nor closed ran.
    EXPECT_EQ(skip + closed, 0);
    EXPECT_FALSE(IsOpen<FestivalBuildingIntroPopupState>());
}

TEST_F(CharacterPopup, AShortMessageLinesUpWithTheNameAboveIt) {
    // The picture of the grounds makes the popup wider than the words. Which building it asks for does not matter.
    log.Allow("Missing Required Building");
    Open(FestivalBuildingPopupRequest(FestivalCharacterType::FestivalManager, Localization::Key("pick_a_nice_spot"),
                                      nullptr));
    const std::vector<Support::Sight::Seen> name = Support::Sight::Find("CharacterName");
    const std::vector<Support::Sight::Seen> message = Support::Sight::Find("Message");
    ASSERT_FALSE(name.empty());
    ASSERT_FALSE(message.empty());
    // Compares the left edges, within one unit. front() needs a non-empty list, hence the two
    // assertions before it.
    EXPECT_NEAR(message.front().area.x, name.front().area.x, 1);
}

TEST_F(CharacterPopup, TheDeliveryIntroHurriesOneBubbleATapThenSendsThemAway) {
    int closed = 0;
    // Allowed before opening, because the count is already 1 right after it. The fair's delivery
    // asks for crates and batteries only.
    log.Allow("Missing CharacterCurrencyMessage for 'Citizen'");
    Open(FestivalDeliveryIntroPopupRequest(Manager().GetFirstRequirement<FestivalDeliveryRequirement>(),
                                           IntroMessages(), [&closed] { ++closed; }));
    // The volunteers are not part of this delivery.
    EXPECT_EQ(log.Count("Missing CharacterCurrencyMessage for 'Citizen'"), 1);
    auto& view = *Engine::Object::Find("Interface")->GetInChildren<FestivalDeliveryIntroPopupView>();
    // Three sequences less the one for Citizen leave two bubbles.
    EXPECT_EQ(view.BubbleCount(), 2);
    TapOn("Continue");
    TapOn("Continue");
    // The battery sequence's fairHelp text is on screen after two taps, yet leaving takes a third.
    EXPECT_THAT(TextOf("Messages"), testing::HasSubstr("We did not make every delivery this time."));
    EXPECT_TRUE(IsOpen<FestivalDeliveryIntroPopupState>());
    TapOn("Continue");
    Wait(1);
    EXPECT_FALSE(IsOpen<FestivalDeliveryIntroPopupState>());
    EXPECT_EQ(closed, 1);
}

TEST_F(CharacterPopup, RaisingTheStorageChargesGoldOnlyWhileTheFestivalRuns) {
    Open(FestivalIncreaseCapPopupRequest(Manager().FestivalDirector()->SharedCurrentFestival(),
                                         FestivalCurrencyType::Crate));
    const Decimal gold = KVBGameState::Instance()->Balance().GetValue(TALMOEngine::Currencies::Gold);
    TapOn("Increase");
    // walletCapIncreaseGoldCost asks 10 gold for crates. Their soft cap goes from 50 to 100, which
    // is also the phase's hard cap.
    EXPECT_EQ(KVBGameState::Instance()->Balance().GetValue(TALMOEngine::Currencies::Gold), gold - 10);
    EXPECT_EQ(Wallet().SoftCap().GetValue(FestivalCurrencyType::Crate), 100);
    EXPECT_FALSE(IsOpen<FestivalIncreaseCapPopupState>());
}

TEST_F(CharacterPopup, TheRewardInfoShowsTheRareBuilding) {
    Open(FestivalRewardInfoPopupRequest(Fair().SharedProps()));
    EXPECT_THAT(TextOf("FestivalRewardInfoPopup"), testing::HasSubstr("this rare building is yours"));
    // 400 by 100 is halved on both sides and so keeps its shape; 80 by 160 comes back as it is.
    EXPECT_EQ(FestivalRewardInfoPopupView::FittedSize({400, 100}), Vector2(200, 50));
    EXPECT_EQ(FestivalRewardInfoPopupView::FittedSize({80, 160}), Vector2(80, 160));
}

} // namespace
