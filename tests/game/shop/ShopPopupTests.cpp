/*
 * Tests the shop window: what its shelves list and in which order, how amounts and locked cards
 * read, what a tap on a card opens, and where tabs, packs and the close button stand. Some tests
 * ask the shelf for its buildings directly, and one of them uses the index where the locked part
 * begins to find a card in the window. The others work through taps and read the text on screen.
 */
#include "base/text/Text.h"
#include "game/city/buildings/KVBBuilding.h"
#include "game/economy/KVBRewardBuildingInventory.h"
#include "game/economy/stats/KVBGameStats.h"
#include "game/progression/rewards/ReceiveRewardPopupRequest.h"
#include "game/shell/KVBSettings.h"
#include "game/shop/BuildingShelf.h"
#include "game/shop/ShopTest.h"
#include "game/shop/popups/ShopPopupView.h"
#include "game/world/buildings/KVBBuilderManager.h"

namespace {

using testing::HasSubstr;
using ShopPopupTest = ShopTest;

TEST_F(ShopPopupTest, ShelvesListWhatCanBeBoughtAndThenWhatEachLevelBrings) {
    KVBGameState::Instance()->SetLevel(6);
    const BuildingShelf shelf = BuildingShelf::For(KVBEnums::ShopType::Shop_residential);
    const std::span all(shelf.buildings);
    // The shelf is one list in two parts: what stands before the first locked index can be bought
    // now, the rest comes with later levels.
    const auto available = all.first(static_cast<std::size_t>(shelf.firstLockedIndex));
    const auto locked = all.subspan(available.size());
    ASSERT_GT(available.size(), 1u);

    EXPECT_TRUE(std::ranges::all_of(available, &KVBBuilding::IsUnlocked));
    EXPECT_TRUE(
        std::ranges::is_sorted(available, {}, [](const auto& building) { return building->UnlockLevels().at(0); }));
    // Sorted by the next level that brings something. Within a level false comes before true, so
    // new buildings stand ahead of further copies of those already unlocked.
    EXPECT_TRUE(std::ranges::is_sorted(locked, {}, [](const auto& building) {
        return std::pair(building->NextUnlockLevel(), building->IsUnlocked());
    }));
    EXPECT_TRUE(std::ranges::any_of(locked, &KVBBuilding::IsUnlocked)) << "further copies are announced";
    EXPECT_TRUE(std::ranges::none_of(all, &KVBBuilding::RewardedBuilding));
}

/// With one of the homes turned into a reward.
class RewardShelfTest : public ShopTest {
protected:
    RewardShelfTest() {
        const std::string homes = files.Read(files.ContentFolder() / "buildings/houses.toml");
        // The new line goes directly under the heading, so that it belongs to that building's
        // entry.
        files.Substitute("buildings/houses.toml",
                         Text::Replace(homes, "[Bungalow]", "[Bungalow]\nrewardedBuilding = true"));
    }
};

TEST_F(RewardShelfTest, ARewardComesFirstForAsLongAsAGrantedCopyIsUnbuilt) {
    // Builds the shelf anew on each call, as its order depends on counts that change in between.
    const auto first = [] {
        return BuildingShelf::For(KVBEnums::ShopType::Shop_residential).buildings.at(0)->CachedName();
    };
    EXPECT_EQ(first(), "Cottage");
    KVBRewardBuildingInventory::Instance()->AddBuilding("Bungalow", 1);
    EXPECT_EQ(first(), "Bungalow");
    // One copy granted and one built leave none to place, so the reward loses its lead.
    KVBGameStats::Instance()->AddBuilding("Bungalow");
    EXPECT_EQ(first(), "Cottage");
}

TEST_F(ShopPopupTest, AFractionalAmountReadsTheSameOnEveryScreen) {
    // The counters follow what is spent at once, and what is earned when its icon lands.
    KVBGameState& game = *KVBGameState::Instance();
    game.SpendCurrencies({Currencies::Cash, game.Balance().GetValue(Currencies::Cash) - 26.5_m});
    game.EarnCurrencies({Currencies::Gold, 27.5_m - game.Balance().GetValue(Currencies::Gold)});
    Wait(3);
    EXPECT_EQ(TextOf("Cash") + " " + TextOf("Gold"), "26 28");
    Open(ShopPopupRequest(Tab::Gold));
    EXPECT_EQ(TextOf("Balance"), "26 28");

    PopupManager::Instance()->CloseRecursive(false);
    Open(ReceiveRewardPopupRequest(Currencies(Currencies::Gold, 2.5_m)));
    EXPECT_THAT(TextOf("ReceiveRewardPopup"), HasSubstr(" 2 "));
}

TEST_F(ShopPopupTest, ALockedCardShowsItsLevelAndTakesNoTap) {
    Open(ShopPopupRequest(Tab::Residential));
    const BuildingShelf shelf = BuildingShelf::For(KVBEnums::ShopType::Shop_residential);
    const KVBBuilding& next = *shelf.buildings.at(static_cast<std::size_t>(shelf.firstLockedIndex));
    const std::string card = next.CachedName() + "LockedCard";
    EXPECT_EQ(TextOf(card), fmt::format("Level {}", next.NextUnlockLevel()));
    TapOn(card);
    // The one popup is the shop itself, so the tap opened nothing.
    EXPECT_EQ(PopupBaseView::PopupCount(), 1);
}

TEST_F(ShopPopupTest, ACardOpensItsBuildingOverTheShopUnlessItsSurfaceIsLacking) {
    Open(ShopPopupRequest(Tab::Residential));
    TapOn("CottageCard");
    EXPECT_THAT(TextOf("BuildingPopup"), HasSubstr("Cottage"));
    EXPECT_EQ(PopupBaseView::PopupCount(), 2);

    using enum KVBEnums::SurfaceType;
    // An obstacle is a text that tells the player what is lacking. For a surface that the city
    // has, as in the loop below, it is empty.
    EXPECT_THAT(BuildingShelf::ObstacleFor(Desert).Translate(), HasSubstr("build it here:\n- Desert"));
    for (const KVBEnums::SurfaceType surface : {Grass, AnyTypeOfLand, AnyTypeOfLandOrBeach})
        EXPECT_FALSE(BuildingShelf::ObstacleFor(surface)) << NameOf(surface);
    EXPECT_THAT(BuildingShelf::ObstacleFor(Water).Translate(), HasSubstr("Buy a piece of land"));
}

TEST_F(ShopPopupTest, ABuildingIsBoughtAndPlacedWithoutAWarningButThatOfItsUnplacedRecord) {
    Own(100000, 0);
    log.Take();
    Open(ShopPopupRequest(Tab::Residential));
    TapOn("CottageCard");
    TapOn("CashButton");
    TapOn("Confirm");
    Wait(1);
    // Asks for no more than a lower balance, so the test holds whatever the cottage costs.
    EXPECT_LT(Cash(), 100000);
    // The building that follows the finger has no place, and so no record, when it starts.
    for (const Support::LogCapture::Line& line : log.Lines()) {
        if (!line.text.starts_with("Deserializing with empty StorageKey in ")) {
            EXPECT_NE(line.level, Log::Level::Warning) << line.text;
        }
    }
}

TEST_F(ShopPopupTest, ReopensOnItsLastTabAndEachTabWhereItWasLeft) {
    // Residential is named, yet the gold packs appear: with true, the tab that the shop remembers
    // goes before the one named. The last opening shows the same, as it names Gold and returns to
    // the homes.
    Open(ShopPopupRequest(Tab::Residential, true));
    EXPECT_THAT(TextOf("gold_pack_1"), "50 $ 1.99");
    EXPECT_THAT(TextOf("gold_pack_2"), "140 -10% $ 4.99");

    // This reference is read again after the shop has closed and reopened, so the test relies on
    // the same view being used both times.
    const Engine::UI::ScrollView& shelves = Engine::Find<ShopPopupView>()->BuildingScrollView();
    TapOn("ResidentialTab");
    // A drag of 400 to the left moves the shelves on from their start at 0.
    Drag({900, 400}, {500, 400});
    const float position = shelves.NormalizedPosition();
    const std::string seen = TextOf("Buildings");
    EXPECT_GT(position, 0);
    TapOn("CommunityTab");
    EXPECT_EQ(shelves.NormalizedPosition(), 0);
    TapOn("ResidentialTab");
    Back();
    Open(ShopPopupRequest(Tab::Gold, true));
    EXPECT_NEAR(shelves.NormalizedPosition(), position, 1e-4);
    EXPECT_EQ(TextOf("Buildings"), seen);
}

TEST_F(ShopPopupTest, ClosesWellAwayFromTheMoneyBars) {
    // A second tap on the cross, as the shop goes, would otherwise land on a bar's button to buy more.
    TapOn("Shop");
    const Rect close = Support::Sight::Find("Dialog/Close").at(0).area;
    const auto adds = Support::Sight::Find("Add");
    // With no button found, the loop would check nothing and pass.
    ASSERT_FALSE(adds.empty());
    for (const Support::Sight::Seen& add : adds)
        EXPECT_FALSE(close.Overlaps(add.area)) << add.area.x;
}

TEST_F(ShopPopupTest, PacksTooManyForTheShopOpenAtTheFirst) {
    // A strip that stood centred would cut off its first and last packs alike; it begins where the language reads from.
    for (const bool rightToLeft : {true, false}) {
        KVBSettings::Instance().SwitchLanguage(rightToLeft ? "Arabic" : "English");
        Open(ShopPopupRequest(Tab::Gold));
        const Rect first = Support::Sight::Find("gold_pack_1").at(0).area;
        const Rect second = Support::Sight::Find("gold_pack_2").at(0).area;
        // Equal widths show that neither of the two is cut off at an edge.
        EXPECT_EQ(first.width, second.width) << rightToLeft;
        EXPECT_EQ(first.x < second.x, !rightToLeft);
        EXPECT_THAT(TextOf("gold_pack_6"), HasSubstr("99")) << "the last pack is there to scroll to";
        PopupManager::Instance()->CloseRecursive(false);
        Wait(1);
    }
}

TEST_F(ShopPopupTest, ACraneCostsTwentyNineGold) {
    // Enough for one crane and 1 gold short of a second: 57 less 29 leaves 28.
    Own(0, 57);
    Open(ShopPopupRequest(Tab::Cranes));
    TapOn("GoldCrane");
    TapOn("\"OK\"");
    EXPECT_THAT(TextOf("GenericPopup"), HasSubstr("You now have 6!"));
    TapOn("\"OK\"");
    EXPECT_EQ(KVBGameStats::Instance()->GoldSpent_CranePurchase(), 29);

    TapOn("GoldCrane");
    EXPECT_EQ(TextOf("Missing"), "1");
    Back();
    // Going back once gives up the purchase and closes the shop with it; gold and cranes stay as
    // they were.
    EXPECT_FALSE(PopupManager::Instance()->IsShowingPopup());
    EXPECT_EQ(Gold(), 28);
    EXPECT_EQ(KVBBuilderManager::Instance()->MaxBuildCount(), 6);
}

} // namespace
