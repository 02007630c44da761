/*
 * Puts a building's icon and a car's balloon on the same spot of the screen and taps there, to
 * prove that the icon wins. The car is stopped on a small paved square, and a bare object with a
 * sprite and an icon plays the shop. The shop is then moved until the two pictures coincide.
 */
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "game/city/balloons/RewardBalloons.h"
#include "game/economy/KVBGameState.h"
#include "game/interface/overlays/OverlayLink.h"
#include "game/world/icons/GridTileIconManager.h"
#include "game/world/traffic/Vehicle.h"
#include "support/IslandTest.h"
#include "support/Sight.h"

namespace {

using namespace TALMOEngine;

class PassingBalloonTest : public Support::IslandTest {
protected:
    PassingBalloonTest() { Engine::Object::Create("Sprites").Add<BalloonSpriteAssetCollection>(); }

    // The picture is not a child of the object itself: it hangs under a separate overlay parent,
    // which the link leads to.
    static Rect PictureOf(const Engine::Object& object) {
        const Engine::Object& overlays = object.Require<OverlayLink>().OverlayParent().Owner();
        return Engine::UI::RectOf(*overlays.FindDescendant("Picture")).WorldRect();
    }
};

TEST_F(PassingBalloonTest, ABuildingsIconTakesTheTapOverTheBalloonOfACarGoingBy) {
    const GridIndex top = FindMeadow(3);
    for (const GridIndex cell : Footprint({top.u + 2, top.v + 2}, {3, 3}))
        island->RoadBuilder().BuildAt(TemplateOf("Road"), cell, false);
    island->Input()->CenterViewOn(top, false);
    Step(2);
    Vehicle& car = *Engine::Find<Vehicle>();
    car.SetSpeed(0);

    Engine::Object& shop = Engine::Object::Create("Shop");
    shop.Add<Engine::SpriteRenderer>(Engine::Resources::GetSprite("buildings/Bakery"));
    bool isShopTapped = false;
    shop.Add<GridTileIconManager>().SetButtonIcon(KVBEnums::GridTileIconType::Profit, [&] { isShopTapped = true; });
    Step();
    const auto balloon = std::make_shared<CashBalloon>();
    car.ShowBalloon(balloon);
    Wait(1);
    // The icon moves along with its shop, so shifting the shop by the distance between the
    // pictures lines them up. With the car's at (5, 3) and the shop's at (1, 1), it moves by (4,
    // 2). The steps after it let the overlays catch up.
    shop.SetPosition(shop.Position() + PictureOf(car.Owner()).Center() - PictureOf(shop).Center());
    Step(2);

    const Decimal cash = KVBGameState::Instance()->Balance().GetValue(Currencies::Cash);
    Tap(Support::Sight::Find("WalkerBalloonIcon/Picture").at(0).area.Center());
    EXPECT_TRUE(isShopTapped);
    // Unchanged cash shows that the tap did not reach the balloon as well.
    EXPECT_EQ(KVBGameState::Instance()->Balance().GetValue(Currencies::Cash), cash);
}

} // namespace
