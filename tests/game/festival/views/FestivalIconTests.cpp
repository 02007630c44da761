#include "engine/ui/graphics/Label.h"
#include "game/city/buildings/KVBBuilding.h"
#include "game/festival/activities/FestivalCommercialConversion.h"
#include "game/festival/popups/FestivalScreensTest.h"
#include "game/festival/views/FestivalProfitGridTileIcon.h"
#include "game/world/icons/GridTileIconManager.h"

using namespace KVBFestivalSystem;

namespace {

using FestivalIcon = FestivalScreensTest;

// The bakeries make five crates a round; this one made only three.
TEST_F(FestivalIcon, TapsSendTheUnitsThatAreReadyAndTheLastOneCollectsThem) {
    const Handle<KVBBuilding> bakery = Built("Bakery");
    // Off the road, which would show first.
    bakery->Icons().RemoveIcon(KVBEnums::GridTileIconType::MissingRoad);
    auto* icon = bakery->Icons().SetIcon<FestivalProfitGridTileIcon>(KVBEnums::GridTileIconType::FestivalProfit);
    ASSERT_TRUE(icon);
    int collected = 0;
    const auto conversion = Manager().GetFirstActivity<FestivalCommercialConversion>();
    icon->Init(FestivalCurrency(FestivalCurrencyType::Crate, 3), conversion->SharedProps(), nullptr,
               [&collected] { ++collected; });
    Settle();
    for (int tap = 0; tap < 5; ++tap)
        icon->OnClicked();
    EXPECT_EQ(icon->RemainingProfitAmount(), 0);
    EXPECT_EQ(collected, 0);
    Settle();
    EXPECT_EQ(collected, 1);
    // The wallet part has gone again, showing what came of the round.
    EXPECT_EQ(icon->Owner().FindDescendant("Percentage")->Require<Engine::UI::Label>().Text(), "60%");
}

} // namespace
