/*
 * Checks a building's token generator: how its stock grows with time, how taps move tokens into
 * the wallet, and how time away is credited from a save. The fixture supplies a scene with a
 * Scheduler and an entrance, a wallet with caps, and the generator properties of the shared plan.
 * A generator made from a save first gets its dependencies through ResolveDependencies, and
 * StartProfitRoutine then sets the periods going. Pass moves the clock and steps the engine so
 * that the routine sees the new time.
 */
#include "engine/scene/Scenes.h"
#include "framework/scheduling/Scheduler.h"
#include "framework/time/Timing.h"
#include "game/festival/FestivalPlan.h"
#include "game/festival/buildings/FestivalBuildingTokenGenerator.h"
#include "game/festival/wallet/FestivalWallet.h"
#include "support/EngineTest.h"

namespace KVBFestivalSystem {
namespace {

using TALMO::Scheduling::Timing::GameTime;

/// The fair's entrance makes 10 tokens an hour, one every 360 seconds.
struct TokenGeneratorTest : Support::EngineTest {
    TokenGeneratorTest() {
        Engine::Scenes::Register("Grounds", [](Engine::Scene& scene) {
            scene.AddObject("Scheduler").Add<TALMO::Scheduling::Scheduler>();
            scene.AddObject("Entrance");
        });
        Engine::Scenes::Load("Grounds");
        // The steps let the scene load, so that Dependencies can find the entrance by its name.
        Step(2);
        // The hard cap is 100 and the soft cap 50; the soft one is what stops a tap.
        wallet.ApplyCapacities(FestivalCurrencies::Parse("token,100"), FestivalCurrencies::Parse("token,50"));
    }

    FestivalBuildingTokenGenerator::Dependencies Dependencies() {
        return {Engine::Object::Find("Entrance"),
                {},
                {},
                &wallet,
                std::make_shared<FestivalTokenGenerator>(
                    plan.properties->GetProperties<FestivalTokenGeneratorProperties>("fair_generator"))};
    }

    // The clock jumps in one go, so the generator has to make up for several periods at once.
    void Pass(double seconds) {
        clocks.Advance(seconds);
        Step(2);
    }

    Testing::Directing plan;
    FestivalWallet wallet;
};

TEST_F(TokenGeneratorTest, MakesATokenEachPeriodUpToItsStock) {
    FestivalBuildingTokenGenerator generator(Dependencies());
    EXPECT_EQ(generator.ProfitTime(), 360);
    generator.StartProfitRoutine();
    // One second past the third period, so that the result does not hang on the exact boundary.
    Pass(3 * 360 + 1);
    EXPECT_EQ(generator.Stock().Amount(), 3);

    // Each tap takes one token.
    for (int tap = 0; tap < 3; ++tap)
        generator.OnIconClicked();
    EXPECT_EQ(generator.Stock().Amount(), 0);
    EXPECT_EQ(wallet.GetValue(FestivalCurrencyType::Token), 3);

    // Nothing is made while the stock is full, and a tap starts the next period.
    Pass(20 * 360);
    EXPECT_EQ(generator.Stock().Amount(), 10);
    EXPECT_EQ(generator.ProfitTimeLeft(), 0);
    // Ten more periods bring nothing, and they are not saved up either: after the tap a whole
    // period of 360 seconds lies ahead.
    Pass(10 * 360);
    EXPECT_EQ(generator.Stock().Amount(), 10);
    generator.OnIconClicked();
    Step(2);
    EXPECT_EQ(generator.Stock().Amount(), 9);
    EXPECT_EQ(generator.ProfitTimeLeft(), 360);
}

TEST_F(TokenGeneratorTest, AFullWalletKeepsTheToken) {
    // Exactly the soft cap. The tap then leaves the token in the stock, so it is not lost, even
    // though the hard cap is far off.
    wallet.EarnIgnoreHardCap(FestivalCurrencies::Parse("token,50"));
    FestivalBuildingTokenGenerator generator(Dependencies());
    generator.StartProfitRoutine();
    Pass(361);
    ASSERT_EQ(generator.Stock().Amount(), 1);
    generator.OnIconClicked();
    EXPECT_EQ(generator.Stock().Amount(), 1);
    EXPECT_EQ(wallet.GetValue(FestivalCurrencyType::Token), 50);
}

TEST_F(TokenGeneratorTest, TheTimeAwayIsCreditedOnLoading) {
    // The field endsAgo is negative when the period is still running, and credited is the whole
    // stock after loading, not just what was added.
    struct Case {
        std::int64_t stock;
        double endsAgo;
        std::int64_t credited;
        int timeLeft;
    };
    // The saved time is the end of a period: once passed, one token and one for each whole period since. A full stock
    // keeps no time of its own, and waits a whole period before it waits for a tap.
    for (const Case& row : {Case{2, 1000, 5, 80}, Case{0, -100, 0, 100}, Case{0, 0, 1, 360}, Case{8, 5000, 10, 360}}) {
        // In the first row the period ended 1000 seconds ago: one token for it and two for the 720
        // seconds of whole periods since, so 2 becomes 5. The remaining 280 seconds leave 80 of
        // the next 360. In the last row 8 and 14 would make 22, which the stock cuts to 10.
        KVB::StorageDictionary record;
        record.Set(FestivalBuildingTokenGenerator::FestivalTokenGenerateProfitTimestampKey, GameTime() - row.endsAgo);
        record.Set(FestivalBuildingTokenGenerator::FestivalTokenGenerateProfitKey,
                   FestivalCurrency("token", row.stock).Serialize());
        FestivalBuildingTokenGenerator generator(record);
        generator.ResolveDependencies(Dependencies());
        // The credit is already there before the routine starts.
        EXPECT_EQ(generator.Stock().Amount(), row.credited) << row.endsAgo;
        generator.StartProfitRoutine();
        EXPECT_NEAR(generator.ProfitTimeLeft(), row.timeLeft, 1) << row.endsAgo;
        generator.StopProfitRoutine();
    }
}

TEST_F(TokenGeneratorTest, ASaveKeepsTheEndOfThePeriodOrTheTimeOfAFullStock) {
    FestivalBuildingTokenGenerator generator(Dependencies());
    generator.StartProfitRoutine();
    Pass(100);
    // After 100 of 360 seconds the record holds the moment 260 seconds ahead, a point in time and
    // not a remainder, so time away can be told from it.
    KVB::StorageDictionary record = generator.Serialize();
    EXPECT_NEAR(record.Get(FestivalBuildingTokenGenerator::FestivalTokenGenerateProfitTimestampKey, 0.0),
                GameTime() + 260, 1);

    // Now 3700 seconds have passed, enough for ten periods. With the stock full there is no end of
    // a period to keep, and the current time is stored.
    Pass(3600);
    record = generator.Serialize();
    EXPECT_EQ(generator.Stock().Amount(), 10);
    EXPECT_NEAR(record.Get(FestivalBuildingTokenGenerator::FestivalTokenGenerateProfitTimestampKey, 0.0), GameTime(),
                1);
}

} // namespace
} // namespace KVBFestivalSystem
