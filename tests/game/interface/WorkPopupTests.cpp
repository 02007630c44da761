/*
 * Follows the offers to finish building work early, and the popup that lists the jobs of the
 * cranes and the bulldozer. Jobs are started through the fixture, the popups are worked by taps,
 * and the outcome is read from the building's state, the money spent and the statistics. Finishing
 * the cranes' work, or everything at once, costs gold, while the bulldozer's queue costs cash.
 * Several tests let work end while an offer is open, since nothing may be charged then.
 */
#include "BuildingsTest.h"
#include "engine/ui/controls/ScrollView.h"
#include "game/economy/stats/KVBGameStats.h"
#include "game/interface/buildings/WorkPopupRequests.h"
#include "game/world/buildings/Destroyer.h"
#include "game/world/buildings/KVBBuilderManager.h"

using namespace TALMOEngine;
using KVBEnums::BuildDemolishTabs;

namespace {

constexpr int Hour = 3600;

class WorkPopupTest : public BuildingsTest {
protected:
    /// Buildings that take minutes to pull down, in the order of their turns.
    std::vector<Handle<KVBBuilding>> Doomed(int count) {
        // All are built before the first is doomed, so the order of the list is the order of the
        // queue. Handles are kept because a demolished building is gone, and its handle then tests
        // false.
        std::vector<Handle<KVBBuilding>> buildings;
        buildings.reserve(count);
        for (int i = 0; i < count; ++i)
            buildings.push_back(Built("HighRise"));
        for (const Handle<KVBBuilding>& building : buildings)
            Island().Destroyer().DestroyBuilding(*building);
        return buildings;
    }

    /// A double tap, which must count once.
    void TapTwiceOn(std::string_view what) {
        // Looked up once, before the first tap, because the button may have vanished by the
        // second.
        const Vector2 pixel = Support::Sight::Find(what).at(0).area.Center();
        Tap(pixel);
        Tap(pixel);
        Settle();
    }

    // Looked up on each call, so no reference outlives a popup that is closed and opened again.
    // The popup has to be open, as the result of Find is not checked for null.
    static Engine::UI::ScrollView& List() {
        return *Engine::Object::Find("BuildDemolishPopup")->GetInChildren<Engine::UI::ScrollView>();
    }
    static int CardCount() { return List().Content().Owner().ChildCount(); }
    static bool IsPopupShowing() { return PopupManager::Instance()->IsShowingPopup(); }
};

TEST_F(WorkPopupTest, OneBuildingIsFinishedForThePriceThatIsShown) {
    const Handle<KVBBuilding> home = Begun("Cottage", 10 * Hour);
    // Read before any popup opens, so the shown price and the charge are both compared with a
    // figure that does not come from the interface.
    const Decimal price = home->SpeedupCostGold();
    TapOnBuilding(*home);
    TapOn("\"Wait\"");
    EXPECT_TRUE(Spent().IsEmpty());

    TapOnBuilding(*home);
    // A moment has passed since the start, and the time left is cut to whole minutes, so 10 hours
    // already read as 9h 59m.
    EXPECT_EQ(TextOf("TimeLeft"), "9h 59m");
    EXPECT_EQ(TextOf("SpeedupButton"), price.ToString());
    TapTwiceOn("SpeedupButton");
    EXPECT_EQ(home->State(), BuildingState::Normal);
    EXPECT_EQ(Spent(), Gold(price));
    EXPECT_EQ(KVBGameStats::Instance()->SpeedupsExecuted(), 1);
    EXPECT_FALSE(IsPopupShowing());
}

TEST_F(WorkPopupTest, WithTooLittleGoldTheWorkGoesOnAndTheOfferStays) {
    const Handle<KVBBuilding> home = Begun("Cottage", 400 * Hour);
    // Guards the premise: if 400 hours ever became affordable, the test would otherwise fail
    // further down for a misleading reason.
    ASSERT_GT(home->SpeedupCostGold(), KVBGameState::Instance()->Balance().GetValue(Currencies::Gold));
    TapOnBuilding(*home);
    TapOn("SpeedupButton");
    Back();
    EXPECT_TRUE(Sees("\"Wait\""));
    EXPECT_EQ(home->State(), BuildingState::Constructing);
    EXPECT_TRUE(Spent().IsEmpty());
}

TEST_F(WorkPopupTest, TheOfferForOneBuildingGoesWithItsWork) {
    const Handle<KVBBuilding> home = Begun("Cottage", 4);
    TapOnBuilding(*home);
    ASSERT_TRUE(IsPopupShowing());
    Wait(5);
    EXPECT_FALSE(IsPopupShowing());
    // The building still stands, but its work is over, so the request must not bring up an offer.
    Open(BuildingSpeedupPopupRequest(*home));
    EXPECT_FALSE(IsPopupShowing());
}

TEST_F(WorkPopupTest, WorkThatHasEndedMeanwhileIsNotChargedFor) {
    // Notes where the button is, ends the work from code, and taps that place two frames later,
    // when the popup may not have closed yet. It is used on the offer for one building, on the
    // confirmation in the queue and on the offer for all work, each with a fresh building.
    const auto agreeTooLate = [this](KVBBuilding& building, std::string_view button) {
        const Vector2 pixel = Support::Sight::Find(button).at(0).area.Center();
        building.FinishConstruction();
        Step(2);
        Tap(pixel);
        Wait(1.5);
        EXPECT_FALSE(IsPopupShowing());
        EXPECT_TRUE(Spent().IsEmpty());
    };
    Handle<KVBBuilding> home = Begun("Cottage", Hour);
    Open(BuildingSpeedupPopupRequest(*home));
    agreeTooLate(*home, "SpeedupButton");

    home = Begun("Cottage", Hour);
    TapOn("Queue");
    TapOn("SpeedupButton");
    agreeTooLate(*home, "\"OK\"");

    home = Begun("Cottage", Hour);
    TapOn("SpeedUp");
    agreeTooLate(*home, "SpeedupButton");
}

TEST_F(WorkPopupTest, EverythingIsFinishedAtOnceForThePriceThatIsShown) {
    const auto doomed = Doomed(2);
    const Handle<KVBBuilding> home = Begun("Cottage", 10 * Hour);
    TapOn("SpeedUp");
    const int price = std::stoi(TextOf("SpeedupButton"));
    EXPECT_GT(price, 0);
    TapTwiceOn("SpeedupButton");
    // The whole price is in gold, although the bulldozer's jobs are among the work and are paid
    // for in cash when finished from their own queue.
    EXPECT_EQ(Spent(), Gold(price));
    EXPECT_EQ(home->State(), BuildingState::Normal);
    EXPECT_FALSE(doomed[0] || doomed[1] || IsPopupShowing());

    Open(SpeedupPopupRequest());
    EXPECT_FALSE(IsPopupShowing());
}

TEST_F(WorkPopupTest, TheCranesJobsAreListedSoonestFirstAndFinishedAtADiscount) {
    const std::vector buildings{Begun("Bakery", 30 * Hour), Begun("Cottage", 20 * Hour),
                                Begun("VillageHall", 25 * Hour)};
    Decimal sum;
    for (const Handle<KVBBuilding>& building : buildings)
        sum += building->SpeedupCostGold();
    // The discount applies to the sum, which is rounded once. Three jobs at 9 each would make 27 *
    // 0.75 = 20.25, so 20, whereas rounding each 6.75 to 7 would give 21.
    const Decimal price = (sum * 0.75_m).Round();

    TapOn("Queue");
    // They were begun in another order, so the list must sort by time left. From a day upwards the
    // minutes are dropped: 24h 59m reads as 1d 0h.
    EXPECT_THAT(TextOf("BuildDemolishPopup"), testing::HasSubstr("Cottage 19h 59m Village Hall 1d 0h Bakery 1d 5h"));
    TapOn("SpeedupButton");
    TapOn("\"Not now\"");
    EXPECT_TRUE(Spent().IsEmpty());

    TapOn("SpeedupButton");
    TapOn("\"OK\"");
    EXPECT_EQ(Spent(), Gold(price));
    EXPECT_EQ(KVBGameStats::Instance()->GoldSpent_CraneQueue(), price.ToInt32());
    for (const Handle<KVBBuilding>& building : buildings)
        EXPECT_EQ(building->State(), BuildingState::Normal);
    EXPECT_FALSE(IsPopupShowing());
}

TEST_F(WorkPopupTest, CardsGoAsTheirJobsEnd) {
    Begun("Cottage", 12);
    Begun("Cottage", 4);
    TapOn("Queue");
    EXPECT_EQ(CardCount(), 2);
    Wait(5);
    EXPECT_EQ(CardCount(), 1);
    // Thirteen seconds have now been waited in all, which is past the longer job of 12.
    Wait(8);
    EXPECT_TRUE(Sees("\"Your cranes have nothing to do\""));
    EXPECT_FALSE(Sees("SpeedupButton"));
    TapOn("queue_open_shop");
    EXPECT_TRUE(Sees("CottageCard"));
}

TEST_F(WorkPopupTest, ADemolitionIsCancelledFromItsCardOrRunsItsCourse) {
    const Handle<KVBBuilding> building = Built("HighRise");
    const auto demolish = [&] {
        TapOnBuilding(*building);
        TapOn("Demolish");
        TapOn("\"OK\"");
        EXPECT_EQ(building->State(), BuildingState::Demolishing);
        // The second tap on the building, now under demolition, brings up the card that holds the
        // cancel button.
        TapOnBuilding(*building);
    };
    demolish();
    TapTwiceOn("cancel");
    EXPECT_EQ(building->State(), BuildingState::Normal);
    EXPECT_TRUE(Sees("\"The bulldozer has nothing to do\""));
    Back();

    demolish();
    // In two absences, either of which is too short to end the session.
    const int half = building->DemolishTime() / 2;
    Away(half);
    Away(half);
    // Halving drops the odd second: 301 would give two absences of 150. This wait covers the
    // remainder.
    Wait(2);
    EXPECT_FALSE(building);
    EXPECT_TRUE(Spent().IsEmpty());
}

TEST_F(WorkPopupTest, TheBulldozersQueueIsPricedByItsLength) {
    const auto buildings = Doomed(3);
    const Decimal each = KVBBuilding::GetSpeedupCostCashForSeconds(300);
    TapOn("Queue");
    EXPECT_EQ(CardCount(), 3);
    // The leftmost card is found last.
    Tap(Support::Sight::Find("cancel").back().area.Center());
    Settle();
    EXPECT_EQ(CardCount(), 2);
    // With the first job cancelled, the next in the queue has moved up to be the one in progress.
    EXPECT_EQ(buildings[1]->State(), BuildingState::Demolishing);

    TapOn("SpeedupButton");
    TapOn("\"OK\"");
    // Two jobs of 300 seconds are left, each at its full price, without the discount that the
    // cranes' queue gets.
    EXPECT_EQ(Spent(), Cash(each * 2));
    EXPECT_EQ(buildings[0]->State(), BuildingState::Normal);
    EXPECT_FALSE(buildings[1] || buildings[2] || Island().Destroyer().IsDestroying());
}

TEST_F(WorkPopupTest, EachTabKeepsItsPlaceEvenWhenItsListHasShrunkToNothing) {
    for (int i = 0; i < 7; ++i)
        Begun("Cottage", Hour);
    TapOn("Queue");
    EXPECT_NEAR(List().NormalizedPosition(), 0, 0.01);
    List().SetNormalizedPosition(0.6f);
    TapOn("queue_tab_demolish");
    TapOn("queue_tab_build");
    EXPECT_NEAR(List().NormalizedPosition(), 0.6, 0.01);

    Back();
    // Opened on the other tab, so the place in the build list has to survive both the closing and
    // the change of tab.
    Open(BuildDemolishPopupRequest(BuildDemolishTabs::Demolish));
    TapOn("queue_tab_build");
    EXPECT_NEAR(List().NormalizedPosition(), 0.6, 0.01);

    Back();
    KVBBuilderManager::Instance()->SpeedupAll();
    Settle();
    Open(BuildDemolishPopupRequest(BuildDemolishTabs::Demolish, true));
    EXPECT_TRUE(Sees("queue_open_shop"));
    Back();
    // One card does not fill the view, so the place kept from seven cards must not push it out of
    // sight.
    Begun("Bakery", Hour);
    TapOn("Queue");
    EXPECT_TRUE(Sees("\"Bakery\""));
}

} // namespace
