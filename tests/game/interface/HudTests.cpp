/*
 * Compares what the HUD shows with the game state behind it. The tests change balances, city sums
 * or the HUD's view state, let time pass, and read texts and fill amounts off the screen. Much of
 * it is about timing: counters wait for flying icons to land, bars fill before numbers change, and
 * timers go on after having been hidden.
 */
#include "CityTest.h"
#include "engine/scene/ComponentIndex.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "game/economy/KVBGameState.h"
#include "game/interface/currency/CurrencyAnimationSource.h"
#include "game/interface/currency/FlyingCurrency.h"
#include "game/interface/hud/HUDView.h"
#include "game/interface/hud/HUDViewStateListener.h"
#include "game/progression/tutorial/KVBTutorialManager.h"
#include "game/world/buildings/KVBBuilderManager.h"

using Engine::Object;
using KVBEnums::CurrencyAnimType;
using TALMOEngine::Currencies;

namespace {

class HudTest : public CityTest {
protected:
    // These helpers are static so that lambdas without a capture, such as set and the condition
    // given to WaitUntil(), can call them. They look their object up anew each time.
    static KVBGameState& Game() { return *KVBGameState::Instance(); }
    static HUDView& Hud() { return *Engine::Find<HUDView>(); }
    static Object& Piece(std::string_view name) { return *Hud().Owner().FindDescendant(name); }
    static float FillOf(std::string_view name) {
        return Piece(name).FindDescendant("Fill")->Require<Engine::UI::Image>().FillAmount();
    }
    /// How far the cash counter is behind the true balance.
    static Decimal CashLag() {
        std::string digits = TextOf("Cash");
        // std::stoll stops at the first comma, so "30,000" would be read as 30.
        std::erase(digits, ',');
        return Game().Balance().GetValue(Currencies::Cash) - std::stoll(digits);
    }
};

TEST_F(HudTest, EarningsCountWhenTheirIconLandsAndSpendingAtOnce) {
    Game().EarnCurrencies({Currencies::Cash, 700});
    Game().SpendCurrencies({Currencies::Cash, 30});
    EXPECT_EQ(Engine::FindAll<KVB::FlyingCurrency>().size(), 1);
    Wait(0.7);
    // The balance has risen by 670 while the counter has already dropped by 30, which leaves it
    // 670 + 30 = 700 behind. The icon has not been counted yet.
    EXPECT_EQ(CashLag(), 700);

    // Spending in the middle of counting up.
    Wait(0.4);
    Game().SpendCurrencies({Currencies::Cash, 5});
    Wait(2);
    EXPECT_EQ(CashLag(), 0);
    EXPECT_TRUE(Engine::FindAll<KVB::FlyingCurrency>().empty());
}

TEST_F(HudTest, IconsStartAtTheSourceOfTheirKindEvenIfThatIsBrandNew) {
    Object& chest = Object::Create("Chest");
    // Cash has no marker of its own and falls back on the one for Any at x = 100, while Gold takes
    // its own at x = 200.
    for (const auto& [kind, x] : {std::pair(CurrencyAnimType::Any, 100.0f), {CurrencyAnimType::Gold, 200.0f}}) {
        Object& marker = chest.AddChild("Marker");
        marker.SetPosition({x, 300});
        marker.Add<KVB::CurrencyAnimationSource>(KVBEnums::CurrencyAnimPositionType::ScreenPosition, kind).Init(&chest);
    }
    Game().EarnCurrencies({{Currencies::Cash, 1}, {Currencies::Gold, 1}}, &chest);
    // The HUD has no source to start from, so this icon begins at {640, 360} and one line is
    // logged.
    Game().EarnCurrencies({Currencies::XP, 1}, &Hud());
    Step(2);

    std::map<std::string, Vector2> starts;
    for (const KVB::FlyingCurrency* icon : Engine::FindAll<KVB::FlyingCurrency>())
        starts[icon->Currency()->Currency()] = icon->Owner().Position().XY();
    EXPECT_EQ(starts, (decltype(starts){{"Cash", {100, 300}}, {"Gold", {200, 300}}, {"XP", {640, 360}}}));
    EXPECT_EQ(log.Count("No CurrencyAnimationSource found"), 1);
}

TEST_F(HudTest, ALevelUpFillsTheBarBeforeTheNumberChanges) {
    const auto level = [] { return Piece("Level").FindChild("Icon")->GetInChildren<Engine::UI::Label>()->Text(); };
    // Experience for one and a half levels makes the bar run full and start again. The number must
    // still read 1 while the bar is past 0.7 on its first run.
    Game().EarnCurrencies({Currencies::XP, Game().GetXpForLevelsUp(1.5_m)});
    ASSERT_TRUE(WaitUntil([] { return FillOf("Experience") > 0.7f; }, 5));
    EXPECT_EQ(level(), "1");
    Wait(2);
    EXPECT_EQ(level(), "2");
    EXPECT_NEAR(FillOf("Experience"), Game().LevelProgress(), 0.001f);
}

TEST_F(HudTest, ABoughtCraneCountsOnLanding) {
    KVBBuilderManager::Instance()->AddCranes(2, false);
    Wait(0.5);
    // The two new cranes are missing from both numbers until they land.
    EXPECT_EQ(TextOf("Cranes"), "5/5");
    Wait(2);
    EXPECT_EQ(TextOf("Cranes"), "7/7");
}

TEST_F(HudTest, TheCityBarsShareOneScale) {
    // AddGlobal() adds to the sum, so the difference is passed: to get from 200 to 300 it adds
    // 100.
    const auto set = [](const CitySum& sum, int value) { Game().AddGlobal(sum, value - Game().Global(sum)); };
    set(CitySums::Happiness, 1500);
    set(CitySums::Population, 300);
    set(CitySums::Employees, 150);
    set(CitySums::Jobs, 200);
    set(CitySums::Housing, 1000);
    Step();
    EXPECT_EQ(TextOf("Happiness"), "150%");
    EXPECT_EQ(TextOf("Population"), "300/1,000");
    EXPECT_EQ(TextOf("Jobs"), "150/200");
    // The largest value shown, 1500, fills its bar, and the others are measured against it: 300 /
    // 1500 = 0.2 and 150 / 1500 = 0.1.
    EXPECT_EQ(std::tuple(FillOf("Happiness"), FillOf("Population"), FillOf("Jobs")), std::tuple(1, 0.2f, 0.1f));

    set(CitySums::Happiness, -40);
    Step();
    EXPECT_EQ(TextOf("Happiness"), "0%");
}

TEST_F(HudTest, TheSocialButtonIsRememberedAsTapped) {
    EXPECT_FALSE(Game().GetValue(KVBTutorialManager::SocialPopupOpenedKey, false));
    TapOn("Social");
    EXPECT_TRUE(Game().GetValue(KVBTutorialManager::SocialPopupOpenedKey, false));
}

TEST_F(HudTest, AnOverrideOutlastsChangesOfMode) {
    auto& listener = Piece("Shop").Parent()->Require<HUDViewStateListener>();
    listener.SetOverride(true);
    Hud().SetViewState(HUDViewState::Confirm);
    EXPECT_TRUE(listener.Owner().IsActive());
    // The listener falls back on the current mode at once, with no new call of SetViewState() and
    // no frame between. In Confirm its group is hidden.
    listener.ClearOverride();
    EXPECT_FALSE(listener.Owner().IsActive());
}

TEST_F(HudTest, ATimerHiddenWithItsGroupTakesUpCountingAgain) {
    Hud().SetViewState(HUDViewState::Island);
    // The odd half second keeps the text away from a change of digit: after 30 + 2.2 seconds 68.3
    // are left, which reads "1m 8s".
    Hud().SetCashSaleEndDateTime(clocks.UtcNow().AddSeconds(100.5));
    Hud().SetCashSaleTimer(true);
    Hud().SetViewState(HUDViewState::RoadSelection);
    RunFrame(30);
    EXPECT_FALSE(Sees("CashSale"));
    Hud().SetViewState(HUDViewState::Island);
    Wait(2.2);
    EXPECT_EQ(TextOf("CashSale"), "1m 8s");
    EXPECT_FALSE(Sees("GoldSale"));
}

TEST_F(HudTest, ARunOutTimeLeavesNoEmptyPlateUnderTheFestivalButton) {
    const auto plateShows = [] {
        return std::ranges::any_of(Support::Sight::Find("Festival/Time"), [](const Support::Sight::Seen& seen) {
            // The time's label can be found under the same path, so only an image counts as the
            // plate.
            return dynamic_cast<const Engine::UI::Image*>(seen.element) != nullptr;
        });
    };
    double secondsLeft = 90;
    Hud().SetViewState(HUDViewState::Island);
    // The remaining time is captured by reference, so the test sets it through secondsLeft. It
    // does not run down by itself, which is why the text still says 1m 30s after the wait.
    Hud().SetFestivalButton(
        true, [&] { return TimeSpan::FromSeconds(secondsLeft); }, false);
    Wait(1.1);
    ASSERT_FALSE(Support::Sight::Find("Festival/Time/Text").empty());
    EXPECT_EQ(Support::Sight::Find("Festival/Time/Text").front().text, "1m 30s");
    EXPECT_TRUE(plateShows());
    secondsLeft = 0;
    Wait(1.1);
    // At zero the button itself stays and just the plate goes. A positive time later brings the
    // plate back.
    EXPECT_TRUE(Sees("Festival"));
    EXPECT_FALSE(plateShows());
    secondsLeft = 30;
    Wait(1.1);
    EXPECT_TRUE(plateShows());
}

} // namespace
