#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Collider.h"
#include "engine/ui/graphics/Label.h"
#include "game/festival/FestivalPlan.h"
#include "game/festival/PlanText.h"
#include "game/festival/activities/FestivalFindHotAirBalloons.h"
#include "game/festival/balloons/HotAirBalloonManager.h"
#include "game/festival/core/FestivalSystemManager.h"
#include "game/festival/views/HotAirBalloon.h"
#include "game/interface/overlays/Pling.h"
#include "game/world/Clickable.h"
#include "support/IslandTest.h"

namespace KVBFestivalSystem {
namespace {

/// The fair's first phase has a balloon to find every day, on the first island entered.
std::string BalloonPlan() {
    std::string plan(Testing::Plan);
    const std::string_view from = "fair_pre.phaseActivities = [fair_balloons, fair_exchange]";
    Testing::Replace(plan, from,
                     "fair_pre.phaseActivities = [fair_balloons, fair_exchange, fair_hot_air]\n"
                     "fair_hot_air.type = festivalFindHotAirBalloons\n"
                     "fair_hot_air.balloonReward = token,5\n"
                     "fair_hot_air.dailyBalloonLimit = 1\n"
                     "fair_hot_air.findBalloonChance = 1\n");
    const std::string_view later = "fair_delivery.phaseActivities = [fair_balloons, fair_generator]";
    Testing::Replace(plan, later, "fair_delivery.phaseActivities = [fair_balloons, fair_generator, fair_hot_air]");
    return plan;
}

struct HotAirBalloonTest : Support::IslandTest {
    HotAirBalloonTest() {
        Engine::Object& festivals = Engine::Scenes::Find("Managers")->AddObject("Festivals");
        festivals.Add<FestivalSystemManager>(Properties::FromText(BalloonPlan()));
        festivals.Add<TALMOEngine::Serializing>("FestivalSystemManager");
        Step(2);
    }

    /// As the island scene does when it starts.
    HotAirBalloonManager& Visit() {
        auto& manager =
            island->Owner()
                .AddChild("HotAirBalloons")
                .Add<HotAirBalloonManager>(HotAirBalloonManager::Parts{
                    Engine::Template("HotAirBalloon", [](Engine::Object&) {}),
                    {},
                    &island->Grid().Owner(),
                    [this](Engine::Object&, Action tapAction, const Tracked*) { tap = std::move(tapAction); }});
        Step(2);
        return manager;
    }

    static FestivalWallet& Wallet() {
        return FestivalSystemManager::InstanceIfAvailable()->CurrentFestival()->Wallet();
    }

    Action tap;
};

TEST_F(HotAirBalloonTest, OneBalloonADayIsFoundAndPaid) {
    ASSERT_TRUE(Wallet().SpendCurrencies(FestivalCurrencies::Parse("token,10")));
    HotAirBalloonManager& first = Visit();
    ASSERT_NE(first.Balloon(), nullptr);
    const std::int64_t tokens = Wallet().GetValue(FestivalCurrencyType::Token);
    tap();
    Step(2);
    EXPECT_EQ(first.Balloon(), nullptr);
    EXPECT_EQ(Wallet().GetValue(FestivalCurrencyType::Token), tokens + 5);
    EXPECT_EQ(Visit().Balloon(), nullptr);

    // The next local day brings another, in the next phase, which carries the activity on.
    clocks.Advance(86400);
    Wait(2.5);
    EXPECT_NE(Visit().Balloon(), nullptr);
}

// The player is told where the balloon was, and it shows up again at the next visit the same day, since a balloon that
// did not fit does not count.
TEST_F(HotAirBalloonTest, AFullWalletLeavesTheBalloonForLater) {
    Wallet().EarnIgnoreHardCap(FestivalCurrencies::Parse("token,100"));
    Engine::Object* balloon = Visit().Balloon();
    ASSERT_NE(balloon, nullptr);
    balloon->SetPosition({120, 80});
    const std::int64_t tokens = Wallet().GetValue(FestivalCurrencyType::Token);
    tap();
    Step(2);
    EXPECT_EQ(Wallet().GetValue(FestivalCurrencyType::Token), tokens);
    const std::vector<Pling*> plings = Engine::FindAll<Pling>();
    ASSERT_EQ(plings.size(), 1U);
    EXPECT_EQ(plings.front()->Owner().Position().XY(), Vector2(120, 80));
    EXPECT_EQ(plings.front()->Owner().GetInChildren<Engine::UI::Label>()->Text(), "Storage full!");
    EXPECT_NE(Visit().Balloon(), nullptr);
}

// A tap on the top of the envelope finds it even while it floats at its highest.
TEST_F(HotAirBalloonTest, WhatIsTappedBobsWithWhatIsSeen) {
    Engine::Object& balloon = HotAirBalloon::MakeTemplate().Instantiate(&island->Grid().Owner());
    const auto* look = balloon.GetInChildren<Engine::SpriteRenderer>();
    ASSERT_NE(look, nullptr);
    Step();
    const Rect atRest = look->Bounds();
    Wait(1.5);
    const Rect risen = look->Bounds();
    ASSERT_GT(risen.y - atRest.y, 10);
    const Vector2 nearTheTop(risen.Center().x, risen.YMax() - 2);
    const std::vector<Engine::Collider*> hits = Engine::Collider::AllAt(nearTheTop);
    ASSERT_EQ(hits.size(), 1U);
    EXPECT_TRUE(hits.front()->Owner().IsDescendantOf(balloon));
    EXPECT_NE(hits.front()->Owner().Get<TALMOEngine::Clickable>(), nullptr);
}

} // namespace
} // namespace KVBFestivalSystem
