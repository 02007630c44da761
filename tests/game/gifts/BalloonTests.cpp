/*
 * Exercises the balloons that float over vehicles and buildings: what they pay at a level, how
 * long they last, how many vehicles carry one, and when their factories may make the next. Most
 * tests run on a bare island, where they pave a road to get vehicles or ask a factory directly,
 * and move the clock to either side of a limit. A factory's saved state is passed to a new one to
 * show that a cool-down outlives it. The last two tests start the whole game, because collecting
 * those balloons has to open a popup there.
 */
#include "game/city/balloons/BalloonView.h"
#include "game/city/balloons/CityAdvisorBalloon.h"
#include "game/city/balloons/HintBalloons.h"
#include "game/city/balloons/KVBBalloonManager.h"
#include "game/city/balloons/RewardBalloons.h"
#include "game/city/buildings/KVBResidentialBuilding.h"
#include "game/economy/KVBGameState.h"
#include "game/economy/KVBIslandState.h"
#include "game/world/traffic/Vehicle.h"
#include "support/IslandTest.h"
#include "support/Playing.h"

namespace {

using namespace TALMOEngine;

class BalloonTest : public Support::IslandTest {
protected:
    // The fixture adds the balloon sprites itself, so that they exist before a test body shows its
    // first balloon.
    BalloonTest() { Engine::Object::Create("Sprites").Add<BalloonSpriteAssetCollection>(); }

    /// A square of road in the middle of the view, with its vehicles standing still.
    void Pave(int side) {
        // The footprint is given by the corner opposite the top: with side 3 and a top at (10, 10)
        // that is (12, 12), and the road covers 10 to 12 on both axes.
        const GridIndex top = FindMeadow(side);
        for (const GridIndex cell : Footprint({top.u + side - 1, top.v + side - 1}, {side, side}))
            island->RoadBuilder().BuildAt(TemplateOf("Road"), cell, false);
        // Taps need the road in view, and the steps let its vehicles appear before they are
        // stopped. One that came later would keep its speed and carry its balloon away from the
        // pixel a test has looked up.
        island->Input()->CenterViewOn(top, false);
        Step(2);
        for (Vehicle* vehicle : Engine::FindAll<Vehicle>())
            vehicle->SetSpeed(0);
    }
    // The getter itself is the predicate, so a vehicle counts when its balloon is not null.
    static int Floating() {
        return static_cast<int>(std::ranges::count_if(Engine::FindAll<Vehicle>(), &Vehicle::GetBalloon));
    }
    static Decimal Cash() { return KVBGameState::Instance()->Balance().GetValue(Currencies::Cash); }
};

TEST_F(BalloonTest, RewardsGrowWithEveryTenLevels) {
    // Each pair holds the lowest and the highest reward. They follow the whole tens of the level:
    // 19 counts as 1 and gives 20 to 49 cash, 25 counts as 2 and gives 40 to 99, which is twice 20
    // up to just below twice 50.
    for (const auto& [level, cash, xp] : {std::tuple{19, std::pair(20, 49), std::pair(2, 4)}, {25, {40, 99}, {4, 9}}}) {
        KVBGameState::Instance()->SetLevel(level);
        std::set<int> cashSeen;
        std::set<int> xpSeen;
        // Both ends have to turn up among the draws. If the 60 amounts from 40 to 99 are equally
        // likely, 1000 draws miss a given end about 5 times in 100 million.
        for (int i = 0; i < 1000; ++i) {
            cashSeen.insert(CashBalloon().Reward().GetValue(Currencies::Cash).ToInt32());
            xpSeen.insert(XPBalloon().Reward().GetValue(Currencies::XP).ToInt32());
        }
        EXPECT_EQ(std::pair(*cashSeen.begin(), *cashSeen.rbegin()), cash);
        EXPECT_EQ(std::pair(*xpSeen.begin(), *xpSeen.rbegin()), xp);
    }
    // At the highest level experience has no further use, so the factory must refuse.
    KVBGameState::Instance()->SetLevel(KVBGameState::Instance()->MaxLevel());
    EXPECT_FALSE(XPBalloonFactory().CanProduce());
}

TEST_F(BalloonTest, ATapPaysOnceAndAnUntappedBalloonExpires) {
    Pave(3);
    Vehicle& vehicle = *Engine::Find<Vehicle>();
    const auto balloon = std::make_shared<CashBalloon>();
    vehicle.ShowBalloon(balloon);
    // The second balloon is refused with a message and the first one stays, which the payment
    // below confirms.
    vehicle.ShowBalloon(std::make_shared<XPBalloon>());
    EXPECT_THAT(log.Take(), testing::Contains("Can't show two balloons on a vehicle."));

    const Decimal before = Cash();
    Wait(1);
    const Vector2 pixel = Support::Sight::Find("WalkerBalloonIcon/Picture").at(0).area.Center();
    // Both taps use a position found beforehand, with no wait between them, so the second arrives
    // while the balloon is only just collected. The gain must still equal one reward.
    Tap(pixel);
    Tap(pixel + Vector2(0, 8));
    EXPECT_EQ(Cash() - before, balloon->Reward().GetValue(Currencies::Cash));
    Wait(1);
    // Inactive objects are searched too, so a view that was merely hidden would fail here.
    EXPECT_FALSE(Engine::Find<BalloonView>(Engine::Inactive::Include));

    vehicle.ShowBalloon(std::make_shared<CashBalloon>());
    // The road tool hides all icons, which must not stop their time.
    island->RoadBuilder().BeginRoad({});
    // The balloon still floats after 10 + 4.5 = 14.5 seconds and is gone after 15.5. Had the road
    // tool stopped its time, only 5.5 seconds would have counted.
    Wait(10);
    island->RoadBuilder().CancelRoad();
    Wait(4.5);
    EXPECT_EQ(Floating(), 1);
    Wait(1);
    EXPECT_EQ(Floating(), 0);
}

TEST_F(BalloonTest, OneVehicleInFourCarriesOne) {
    Pave(10);
    ASSERT_EQ(Engine::FindAll<Vehicle>().size(), 14u);
    for (int i = 0; i < 10; ++i)
        Engine::Find<KVBBalloonManager>()->TrySpawningVehicleBalloon();
    // A quarter of 14 vehicles is 3.5, which is cut to 3. Ten attempts are more than enough to
    // reach that limit, so the limit and not chance decides the count.
    EXPECT_EQ(Floating(), 3);
}

// Even a factory without a cool-down waits while the clock stands before the last balloon that it made.
TEST_F(BalloonTest, AClockSetBackBringsNoBalloonsUntilItHasCaughtUp) {
    CashBalloonFactory cash;
    XPBalloonFactory xp;
    for (BalloonFactory* factory : std::initializer_list<BalloonFactory*>{&cash, &xp}) {
        const DateTime shown = clocks.utcNow;
        const std::shared_ptr<Balloon> balloon = factory->ProduceBalloon();
        ASSERT_TRUE(balloon);
        // The qualified call runs the base class's version and passes over any override, so the
        // factory learns of the collection without the effects a derived balloon adds.
        balloon->Balloon::Collect();
        clocks.utcNow = shown - TimeSpan::FromMinutes(30);
        EXPECT_FALSE(factory->CanProduce());
        clocks.utcNow = shown - TimeSpan::FromSeconds(1);
        EXPECT_FALSE(factory->CanProduce());
        clocks.utcNow = shown;
        EXPECT_TRUE(factory->CanProduce());
    }
}

TEST_F(BalloonTest, AHintNeedsAShortageAndCoolsDownAcrossASave) {
    KVBIslandState& state = island->IslandState();
    ShortageBalloonFactory factory({}, Shortage::Residential);
    // This leaves the island one job short of a shortage, and the single job added below tips it
    // over.
    state.AddJobs(state.Housing() + 4);
    EXPECT_FALSE(factory.ProduceBalloon());
    EXPECT_THAT(log.Take(), testing::Contains(testing::HasSubstr("factory can't produce")));
    state.AddJobs(1);

    // The clock moves on with each call, so waits add up: 119 and then 2 make 121 seconds. A
    // factory built from the saved state gives the answer, which proves that the cool-down is
    // saved.
    const auto readyAfter = [&](double seconds) {
        clocks.Advance(seconds);
        return ShortageBalloonFactory(factory.Serialize(), Shortage::Residential).CanProduce();
    };
    factory.ProduceBalloon()->Expire();
    EXPECT_FALSE(readyAfter(119));
    EXPECT_TRUE(readyAfter(2));
    // A collected hint cools down for longer than an expired one: it is not ready after 179
    // seconds but is after 181, against 119 and 121 above.
    factory.ProduceBalloon()->Balloon::Collect();
    EXPECT_FALSE(readyAfter(179));
    EXPECT_TRUE(readyAfter(2));
}

TEST_F(BalloonTest, AnUpgradeBalloonNeedsAFinishedHomeAndGoesWithIt) {
    const GridIndex cell = FindMeadow(3);
    island->Builder().BuildAt(TemplateOf("Cottage"), {cell.u + 2, cell.v + 2}, false, false);
    Step();
    UpgradeBalloonFactory factory;
    EXPECT_FALSE(factory.CanProduce());
    // An hour is enough for the cottage to be finished, and only then is there a home to upgrade.
    Away(3600);
    Step(2);

    const std::shared_ptr<Balloon> balloon = factory.ProduceBalloon();
    ASSERT_TRUE(balloon);
    bool hasExpired = false;
    balloon->ExpiredEvent += [&](Balloon&) { hasExpired = true; };
    island->Destroyer().DestroyBuilding(*Engine::Find<KVBResidentialBuilding>());
    // Demolition takes time as well, so the balloon's expiry is checked only after another hour.
    Away(3600);
    Step(2);
    EXPECT_TRUE(hasExpired);
}

using BalloonInTheGame = Support::EngineTest;

TEST_F(BalloonInTheGame, AHintLeadsToItsTabOfTheShop) {
    Support::Playing::StartToCity(*this);
    ShortageBalloon(Shortage::Unemployed).Collect();
    Support::Playing::Tap(*this, "\"OK\"");
    EXPECT_TRUE(WaitUntil([] { return !Support::Sight::Find("BakeryCard").empty(); }, 5));
}

TEST_F(BalloonInTheGame, TheAdvisorDoesNotRepeatHerself) {
    Support::Playing::StartToCity(*this);
    EXPECT_TRUE(KVBBalloonManager::IsAllowedToSpawn());
    CityAdvisorBalloonFactory factory{KVB::StorageDictionary()};
    factory.ProduceBalloon()->Collect();
    EXPECT_TRUE(WaitUntil([] { return !Support::Sight::Find("\"City advisor\"").empty(); }, 5));
    clocks.Advance(3600);
    // An hour is far beyond the few minutes that a hint cools down, so what holds the new factory
    // back is the saved record of the advice already given.
    EXPECT_FALSE(CityAdvisorBalloonFactory(factory.Serialize()).CanProduce());
}

} // namespace
