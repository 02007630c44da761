/*
 * Checks the building popup in the running game: its preview before buying, its upgrade and info
 * views, and the popup that opens a site or an island. Each test opens a popup by a request or by
 * tapping the building, reads its texts as one joined string, and compares what was spent. The
 * spending helper reports the amount since its last call, so every reading also sets the starting
 * point for the next one.
 */
#include "BuildingsTest.h"
#include "game/city/buildings/KVBResidentialBuilding.h"
#include "game/economy/stats/KVBGameStats.h"
#include "game/interface/buildings/BuildingPopupRequest.h"
#include "game/interface/buildings/UnlockBuildingPopupRequest.h"
#include "game/world/buildings/Destroyer.h"

using namespace TALMOEngine;
using enum KVBEnums::BuildingPopupContent;

namespace {

using BuildingPopupTest = BuildingsTest;

TEST_F(BuildingPopupTest, APreviewShowsWhatTheBuildingStartsWithAndWhatItCosts) {
    // The texts must match in order and to the space. They are joined by one space, so where two
    // stand in a row the second belongs to the text itself.
    const std::pair<const char*, const char*> cases[] = {
        {"Cottage", "Cottage 1x1 It can only be built on grass. Residents 6 For building it 60 Instant 3  8s 4,900"},
        {"Bakery",
         "Bakery 2x2 It can only be built on grass. Profit 920 Ready in  30s Workers 6 For building it 90 Instant 4 "
         " 15s 12,200"},
        {"VillageHall",
         "Village Hall 2x2 It can only be built on grass. Happiness 10 For building it 100 Instant 4  15s 13,600"},
    };
    for (const auto& [name, text] : cases) {
        Open(BuildingPopupRequest(TemplateOf(name).Get<Building>(), Preview));
        EXPECT_EQ(TextOf("BuildingPopup"), text);
        Back();
    }
}

TEST_F(BuildingPopupTest, APriceInGoldIsOnAGoldButton) {
    // The coloured face is the button's first child. Call this only while the button is on show,
    // since hidden objects are not found.
    const auto faceOf = [](std::string_view button) -> const Engine::UI::Image& {
        const Engine::Object* shown = Engine::Object::Find("Interface")->FindDescendant(button, Engine::Inactive::Skip);
        return shown->Child(0).Require<Engine::UI::Image>();
    };
    // At the first level a cottage has one copy for cash; once it is bought, the next costs gold.
    KVBGameState::Instance()->SetLevel(1);
    for (const auto& [price, face] : {std::pair{"4,900", "ui/button_green"}, {"2", "ui/button_gold"}}) {
        Open(BuildingPopupRequest(TemplateOf("Cottage").Get<Building>(), Preview));
        EXPECT_EQ(TextOf("CashButton"), price);
        EXPECT_EQ(faceOf("CashButton").GetSprite().Name(), face);
        EXPECT_EQ(faceOf("InstantButton").GetSprite().Name(), "ui/button_gold");
        Back();
        // The purchase is entered in the statistics without placing anything, and that alone turns
        // the second round's price from 4,900 cash into 2 gold.
        KVBGameStats::Instance()->AddCashBuilding("Cottage");
    }
}

TEST_F(BuildingPopupTest, BuyingLeadsToPlacingAndOnlyThatCosts) {
    for (const bool instant : {false, true}) {
        Open(BuildingPopupRequest(TemplateOf("Cottage").Get<Building>(), Preview));
        TapOn(instant ? "InstantButton" : "CashButton");
        EXPECT_FALSE(Sees("CashButton"));
        // Choosing a way to pay only closes the popup and begins the placing. The price is due at
        // the confirmation below, and 3 gold is what the preview promised for an instant cottage.
        EXPECT_TRUE(Spent().IsEmpty());
        TapOn("Bar/Row/Confirm");
        EXPECT_EQ(Spent(), instant ? Gold(3) : Cash(4900));
    }
}

TEST_F(BuildingPopupTest, AnUpgradeIsPaidForOnceAndGivesWhatWasPromised) {
    const auto home = Built("Cottage").As<KVBResidentialBuilding>();
    // The price is read before the upgrade, as the building may ask another for its next level.
    const Currencies price = home->UpgradeCost();
    TapOnBuilding(*home);
    TapOn("Upgrade");
    EXPECT_EQ(TextOf("Subtitle"), "Upgrade to level 1");
    const std::string promise = TextOf("People");

    // The position is kept because both taps go to it without a pause, the second while the popup
    // may already be closing. The amount spent must still be a single price.
    const Vector2 button = Support::Sight::Find("CashButton").at(0).area.Center();
    Tap(button);
    Tap(button);
    Settle();
    EXPECT_EQ(Spent(), price);
    EXPECT_TRUE(home->IsUpgrading());
    ASSERT_TRUE(WaitUntil([&] { return home->CurrentLevel() == 1; }));
    // The promise was read before paying. If the home now holds 9 people, it must have said
    // "Residents 6 +3".
    EXPECT_EQ(promise, fmt::format("Residents 6 +{}", home->MaxPeople() - 6));

    TapOnBuilding(*home);
    TapOn("Upgrade");
    TapOn("InstantButton");
    // An instant upgrade takes effect at once, so there is no wait for the level here.
    EXPECT_EQ(home->CurrentLevel(), 2);
    EXPECT_EQ(Spent(), Gold(2));
}

TEST_F(BuildingPopupTest, InfoFollowsTheBuildingAndSellsNothing) {
    TapOnBuilding(*Built("Bakery"));
    TapOn("Info");
    EXPECT_EQ(TextOf("Employees"), "Workers 0 (0%)");
    EXPECT_EQ(TextOf("Hint"), "No road leads here yet, so it stands idle. Lay one next to it.");
    EXPECT_FALSE(Sees("CashButton") || Sees("InstantButton") || Sees("Subtitle"));
    // The popup stays open while a minute passes, so a changed text proves that it follows the
    // building and is not a copy from when it opened.
    const std::string before = TextOf("TimeUntilProfit");
    Away(60);
    Step(2);
    EXPECT_NE(TextOf("TimeUntilProfit"), before);

    // A bed of flowers needs no road.
    Back();
    Open(BuildingPopupRequest(Built("FlowerBed"), Info));
    EXPECT_THAT(TextOf("BuildingPopup"), testing::StartsWith("Flower"));
    EXPECT_FALSE(Sees("Hint"));
}

TEST_F(BuildingPopupTest, AnUpgradeThatIsRefusedSaysWhyAndCostsNothing) {
    const Handle<KVBBuilding> bed = Built("FlowerBed");
    while (bed->CanUpgrade())
        ASSERT_TRUE(bed->UpgradeImmediately());
    // Throws away the cost of the upgrades above, so that the check at the end sees only what the
    // refused one took.
    Spent();
    Open(BuildingPopupRequest(bed, Upgrade));
    TapOn("CashButton");
    EXPECT_TRUE(Sees("\"This building has reached its highest level.\""));
    TapOn("\"OK\"");
    // Closing the notice leads back to the upgrade popup, which has stayed open beneath it.
    EXPECT_TRUE(Sees("CashButton"));
    EXPECT_TRUE(Spent().IsEmpty());
}

// A building that is upgrading, or waits for its demolition, has no room for an upgrade: the popup shows what it is.
TEST_F(BuildingPopupTest, AnUpgradeIsOfferedOnlyWhereItCanStart) {
    const Handle<KVBBuilding> upgrading = Built("Cottage");
    ASSERT_TRUE(upgrading->StartUpgrade());
    const Handle<KVBBuilding> doomed = Built("Cottage");
    Island().Destroyer().DestroyBuilding(*doomed);
    Settle();
    // One home is busy with an upgrade and the other awaits demolition. Both requests ask for the
    // upgrade view, yet no price and no upgrade title may appear.
    for (const Handle<KVBBuilding>& home : {upgrading, doomed}) {
        Open(BuildingPopupRequest(home, Upgrade));
        EXPECT_FALSE(Sees("CashButton") || Sees("InstantButton") || Sees("Subtitle"));
        Back();
    }
}

TEST_F(BuildingPopupTest, ASiteIsOpenedFromItsPopupAndItsLevelsCountFromThere) {
    const Handle<KVBBuilding> port = Site("Port");
    // The port costs more than a new game begins with: the first shops' takings make up the rest.
    KVBGameState::Instance()->EarnCurrencies(Cash(7'000));
    TapOnBuilding(*port);
    EXPECT_EQ(TextOf("Subtitle"), "Open this building");
    EXPECT_EQ(TextOf("CashButton"), "42,000");
    TapOn("CashButton");
    EXPECT_EQ(Spent(), Cash(42'000));

    TapOnBuilding(*port);
    TapOn("SpeedupButton");
    ASSERT_TRUE(port->Activated());
    Open(BuildingPopupRequest(port, Upgrade));
    // Opening the site does not count as an upgrade, so the first one still leads to level 1.
    EXPECT_EQ(TextOf("Subtitle"), "Upgrade to level 1");
}

TEST_F(BuildingPopupTest, AnIslandIsOfferedUntilItsBuildingStands) {
    const Handle<KVBBuilding> ferry = Site("FerryTerminal");
    // The fixture has unlocked all the land, so the terminal's cell is locked again to bring up
    // the demand to buy it first.
    Island().Grid()[ferry->Tile().Index()].SetUnlocked(false);
    TapOnBuilding(*ferry);
    EXPECT_EQ(TextOf("UnlockBuildingPopup"), "Ferry Terminal Opens the way to Bounty Breeze. Instant 41 1 8m 170,000");
    TapOn("CashButton");
    EXPECT_THAT(TextOf("GenericPopup"), testing::HasSubstr("Buy the land"));
    Back();

    Island().Grid()[ferry->Tile().Index()].SetUnlocked(true);
    // The land is owned now but the gold falls short of 41, so this tap must not open the
    // building. The same button works once 100 gold has been given.
    TapOn("InstantButton");
    Back();
    EXPECT_FALSE(ferry->Activated());
    KVBGameState::Instance()->GiveCurrencies(Gold(100));
    TapOn("InstantButton");
    EXPECT_EQ(Spent(), Gold(41));
    // The leading colons reach the enum, because plain Island names the fixture's function here.
    EXPECT_TRUE(KVBGameState::Instance()->IsIslandUnlocked(::Island::BountyBreeze));

    PopupManager::Instance()->CloseRecursive(false);
    // With the island unlocked, the same popup still shows its picture but has nothing left to
    // sell.
    Open(UnlockBuildingPopupRequest(*ferry));
    EXPECT_TRUE(Sees("Sea"));
    EXPECT_FALSE(Sees("CashButton") || Sees("InstantButton"));
}

} // namespace
