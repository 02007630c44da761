/*
 * Checks how a shop that a running festival turns into a crate bakery earns, pays out and is
 * demolished, from the wallet up to the city's hourly cash. The fixture adds a conversion activity
 * to the shared plan, puts the festival manager into the scene and builds a home at 0 and a shop
 * at 1. Each test then converts that shop, lets simulated time pass and compares wallet, cash,
 * icons or profit behaviours. The order of the setup matters: the clock is set before the manager
 * exists, and the fair has to be in its delivery phase before the shop is offered the conversion.
 */
#include "game/city/TownTest.h"
#include "game/city/commerce/FestivalProfitBehaviour.h"
#include "game/festival/FestivalPlan.h"
#include "game/festival/PlanText.h"
#include "game/festival/activities/FestivalCommercialConversion.h"
#include "game/festival/core/FestivalSystemManager.h"
#include "game/world/grid/ObjectTemplateManager.h"
#include "game/world/templates/TileTemplates.h"

#include <deque>

namespace KVBFestivalSystem {
namespace {

using Content::BuildingKind;
using TALMOEngine::BuildingState;

/// The fair's delivery phase lets shops of one kind bake crates: 4 a round of 100 seconds, one crate for each.
std::string ConversionPlan() {
    std::string plan(Testing::Plan);
    // This has to repeat the shared plan's line to the letter, as the replacement adds the bakery
    // to the list and puts the bakery's own entries right behind it.
    const std::string_view from = "fair_delivery.phaseActivities = [fair_balloons, fair_generator]";
    Testing::Replace(plan, from,
                     "fair_delivery.phaseActivities = [fair_balloons, fair_generator, fair_bakery]\n"
                     "fair_bakery.type = festivalCommercialConversion\n"
                     "fair_bakery.buildingName = TestShop\n"
                     "fair_bakery.profitCurrency = crate,4\n"
                     "fair_bakery.walletCurrency = crate,1\n"
                     "fair_bakery.productionTimeSeconds = 100\n"
                     "fair_bakery.conversionCost = token,5\n"
                     "fair_bakery.character = CratesManager\n"
                     "fair_bakery.introMessage = fair_line\n"
                     "fair_bakery.conversionMessage = fair_line\n");
    return plan;
}

class ConversionTest : public TownTest {
protected:
    ConversionTest() {
        for (const auto& [name, kind] :
             {std::pair("TestHome", BuildingKind::Residential), {"TestShop", BuildingKind::Commercial}}) {
            // The templates keep referring to their definitions.
            Content::BuildingDefinition& definition = definitions.emplace_back(*Content::Buildings().Find("Bakery"));
            definition.name = name;
            definition.kind = kind;
            definition.unlockLevels = {};
            definition.initialPurchasePrice = {.cash = 100};
            definition.constructionTime = 60;
            definition.constructionXP = {};
            definition.demolishTime = 500;
            definition.maxPeopleBaseValue = 12;
            // A home brings the happiness that its people need, whatever the island's own.
            definition.baseHappinessValue = kind == BuildingKind::Residential ? 12 : 0;
            // The home's 12 people leave room for the 4 jobs of a shop, also in QueuedCrates,
            // which builds a second shop and asserts full staff.
            definition.maxEmployeesBaseValue = 4;
            definition.profitTime = 100;
            definition.baseProfitCurrencies = {.cash = 100};
            TALMOEngine::ObjectTemplateManager::Instance()->Register(TileTemplates::MakeBuilding(definition));
        }
        // Half an hour after fair_pre may end (13:00) and days before the deadline of the delivery
        // phase (9 January, 00:00).
        clocks.utcNow = DateTime(2027, 1, 4, 13, 30, 0, DateTimeKind::Utc);
        Engine::Object& festivals = Engine::Scenes::Find("Managers")->AddObject("Festivals");
        festivals.Add<FestivalSystemManager>(Properties::FromText(ConversionPlan()));
        festivals.Add<TALMOEngine::Serializing>("FestivalSystemManager");
        // The fair needs more than one tick here: it starts in fair_pre and can move on to
        // fair_delivery, which lists the bakery, only at a later one.
        Step(2);
        Wait(2.5);
        Build("TestHome", 0);
        Build("TestShop", 1);
        Pass(30);
    }

    // A deque, because emplace_back leaves references to its earlier elements valid; a vector
    // could move the first definition when the second is added.
    std::deque<Content::BuildingDefinition> definitions;

    // Needs a running festival, as neither the manager nor the festival is checked for null.
    static FestivalWallet& Wallet() {
        return FestivalSystemManager::InstanceIfAvailable()->CurrentFestival()->Wallet();
    }
    static Decimal CityCashPerHour() { return Stats().GlobalProfitPerHour().GetValue(Currencies::Cash); }
    // Compares the file name without folder and extension, over everything the fake audio has
    // recorded so far.
    bool Heard(std::string_view clip) const {
        return std::ranges::any_of(
            audio.played, [clip](const Support::FakeAudio::Playing& playing) { return playing.file.stem() == clip; });
    }
};

TEST_F(ConversionTest, AConvertedShopPaysCratesIntoTheWallet) {
    Shop& shop = *On<Shop>(1);
    ASSERT_NE(shop.FestivalActivity(), nullptr);
    EXPECT_TRUE(shop.ShowsConversionIcon());
    const Decimal cityCash = CityCashPerHour();
    ASSERT_TRUE(shop.ConvertToFestivalBuilding());
    EXPECT_TRUE(shop.IsConvertedForFestival());
    EXPECT_FALSE(shop.ShowsConversionIcon());
    // The start gives 30 tokens, the soft cap of fair_pre cuts them to 20, and the conversion
    // costs 5, so 15 remain.
    EXPECT_EQ(Wallet().GetValue(FestivalCurrencyType::Token), 15);
    EXPECT_EQ(shop.FestivalActivity()->ConversionCount(), 1);
    // The shop itself reports no hourly profit any more, yet the city's sum stays as it was before
    // the conversion. The demolition test builds on this difference.
    EXPECT_TRUE(shop.ProfitPerHour().IsEmpty());
    EXPECT_EQ(CityCashPerHour(), cityCash);
    EXPECT_FALSE(shop.CanUpgrade());

    auto* profit = shop.GetProfitBehaviour<FestivalProfitBehaviour>();
    ASSERT_NE(profit, nullptr);
    ASSERT_GT(profit->Profit().Amount(), 0);
    // One second more than a production round of 100. The round alone plays no collecting sound;
    // that comes with the tap below.
    Pass(101);
    EXPECT_FALSE(Heard("CollectFood"));
    // A round pays what the shop makes by its end, with the staff it has by then.
    const FestivalCurrency made = profit->Profit();
    profit->OnIconClicked();
    Step(2);
    // The 2 crates are the fair's initial ones. One crate is paid for every 4 of the profit
    // amount, and the integer division drops the rest: an amount of 10 would pay 2.
    EXPECT_EQ(Wallet().GetValue(FestivalCurrencyType::Crate), 2 + made.Amount() / 4);
    EXPECT_TRUE(Heard("CollectFood"));
}

// The city's profit kept counting the converted shop's cash, so a demolition takes that out, and a cancel puts it back.
TEST_F(ConversionTest, DemolishingAConvertedShopTakesItsProfitFromTheCity) {
    // Read before the conversion. As converting leaves this figure alone, the drop below comes
    // from the demolition.
    const Decimal withShop = CityCashPerHour();
    ASSERT_TRUE(On<Shop>(1)->ConvertToFestivalBuilding());
    Demolish(1);
    const Decimal whileDemolishing = CityCashPerHour();
    EXPECT_LT(whileDemolishing, withShop);
    CancelDemolition(1);
    EXPECT_EQ(CityCashPerHour(), withShop);

    // The finished demolition must leave the same figure as the running one, which shows that the
    // profit is taken out once and not a second time at the end.
    Demolish(1);
    On(1)->FinishDemolishing();
    Step(3);
    EXPECT_EQ(CityCashPerHour(), whileDemolishing);
}

// The cash that waits for its tap when the shop turns to crates is paid, as the tap would pay it.
TEST_F(ConversionTest, AConversionPaysTheCashThatWaits) {
    // With the 30 seconds of the fixture this makes 105, just past the profit time of 100, so one
    // payment is waiting.
    Pass(75);
    ASSERT_TRUE(On(1)->Icons().HasIcon(KVBEnums::GridTileIconType::Profit));
    const Decimal before = Cash();
    ASSERT_TRUE(On<Shop>(1)->ConvertToFestivalBuilding());
    // The conversion is paid in tokens, so the whole difference in cash is the one waiting payment
    // of 100.
    EXPECT_EQ(Cash() - before, 100);
    EXPECT_FALSE(On(1)->Icons().HasIcon(KVBEnums::GridTileIconType::Profit));
}

// As a tap would pay them, the crates that wait are paid before the demolition stops the production.
TEST_F(ConversionTest, ADemolitionPaysTheCratesThatWait) {
    Shop& shop = *On<Shop>(1);
    ASSERT_TRUE(shop.ConvertToFestivalBuilding());
    Pass(101);
    // Read before the demolition starts, because the amount is needed afterwards to work out the
    // expected payment.
    const FestivalCurrency made = shop.GetProfitBehaviour<FestivalProfitBehaviour>()->Profit();
    const std::int64_t crates = Wallet().GetValue(FestivalCurrencyType::Crate);
    Demolish(1);
    EXPECT_EQ(Wallet().GetValue(FestivalCurrencyType::Crate), crates + made.Amount() / 4);
    EXPECT_FALSE(shop.Icons().HasIcon(KVBEnums::GridTileIconType::FestivalProfit));
}

// Crates that wait for their tap while the shop waits in the queue for its demolition are paid once, as the tap would
// pay them, whether the island was reloaded in between or not.
class QueuedCrates : public ConversionTest, public testing::WithParamInterface<std::string_view> {};

TEST_P(QueuedCrates, ArePaidOnce) {
    const std::string_view path = GetParam();
    Build("TestShop", 2);
    Shop& shop = *On<Shop>(1);
    ASSERT_TRUE(shop.ConvertToFestivalBuilding());
    Pass(101);
    ASSERT_TRUE(shop.Icons().HasIcon(KVBEnums::GridTileIconType::FestivalProfit));
    // With full staff the round's value can't grow later, so the amount read here still holds when
    // the crates are paid.
    ASSERT_EQ(shop.Employees(), shop.MaxEmployees());
    const std::int64_t round = shop.GetProfitBehaviour<FestivalProfitBehaviour>()->Profit().Amount() / 4;
    ASSERT_GT(round, 0);
    const std::int64_t before = Wallet().GetValue(FestivalCurrencyType::Crate);
    // Fetches the wallet anew on each call, so that no reference from before a reload is used.
    const auto paid = [&] { return Wallet().GetValue(FestivalCurrencyType::Crate) - before; };
    // The other shop goes first and keeps the demolition busy, which leaves the converted shop
    // waiting in the queue.
    Demolish(2);
    Demolish(1);
    ASSERT_EQ(On(1)->State(), BuildingState::WaitingForDemolishing);

    if (path != "kept loaded")
        Reload();
    if (path == "reloaded and cancelled") {
        CancelDemolition(1);
        Step(2);
        ASSERT_TRUE(On(1)->Icons().HasIcon(KVBEnums::GridTileIconType::FestivalProfit));
        EXPECT_EQ(paid(), 0);
        // The shop is looked up again, as the reference taken at the top dates from before the
        // reload.
        On<Shop>(1)->GetProfitBehaviour<FestivalProfitBehaviour>()->OnIconClicked();
        Step(2);
        EXPECT_EQ(paid(), round);
        EXPECT_FALSE(On(1)->Icons().HasIcon(KVBEnums::GridTileIconType::FestivalProfit));
        return;
    }
    // The first 501 seconds cover the other shop's demolition of 500. Only then does the converted
    // shop's own begin, and that start pays the crates.
    Pass(501);
    ASSERT_EQ(On(1)->State(), BuildingState::Demolishing);
    EXPECT_EQ(paid(), round);
    // The second 501 seconds finish the converted shop. The total must still be one round, so
    // neither the end nor the reload pays again.
    Pass(501);
    EXPECT_EQ(On(1), nullptr);
    EXPECT_EQ(paid(), round);
}

INSTANTIATE_TEST_SUITE_P(ConversionTest, QueuedCrates,
                         testing::Values("kept loaded", "reloaded", "reloaded and cancelled"),
                         [](const testing::TestParamInfo<std::string_view>& info) {
                             // GoogleTest accepts no spaces in test names, so only the letters are
                             // kept: "kept loaded" becomes "keptloaded".
                             std::string name;
                             for (const char c : info.param)
                                 if (std::isalpha(static_cast<unsigned char>(c)))
                                     name += c;
                             return name;
                         });

TEST_F(ConversionTest, TheShopGoesBackToCashWhenItsActivityEnds) {
    Shop& shop = *On<Shop>(1);
    ASSERT_TRUE(shop.ConvertToFestivalBuilding());
    // Past the deadline the fair moves to a phase without the conversion.
    clocks.utcNow = DateTime(2027, 1, 9, 1, 0, 0, DateTimeKind::Utc);
    // The deadline lies 691200 seconds, or 8 days, after the start on 1 January, so at 00:00 on 9
    // January. The clock is an hour past it, and this wait lets the manager tick and move to
    // fair_end0, which lists no activities.
    Wait(2.5);
    EXPECT_FALSE(shop.IsConvertedForFestival());
    EXPECT_EQ(shop.FestivalActivity(), nullptr);
    EXPECT_NE(shop.GetProfitBehaviour<CommercialProfitBehaviour>(), nullptr);
    EXPECT_FALSE(shop.ProfitPerHour().IsEmpty());
}

} // namespace
} // namespace KVBFestivalSystem
