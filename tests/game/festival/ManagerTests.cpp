#include "game/festival/core/FestivalSystemManager.h"
#include "support/Installation.h"
#include "support/Playing.h"

namespace KVBFestivalSystem {
namespace {

using Support::HeadlessEngine;

FestivalSystemManager& Manager() {
    return *FestivalSystemManager::InstanceIfAvailable();
}

std::string PhaseOf(const FestivalSystemManager& manager) {
    const Festival* festival = manager.CurrentFestival();
    return festival ? festival->Props()->BaseKey() + "/" + festival->CurrentPhase()->Props().BaseKey() : "";
}

// The December fair opens at 09:00 and leaves its first phase after half an hour.
TEST(FestivalSystemManagerTest, ARunningFestivalLivesOnAcrossRestarts) {
    Support::Installation machine;
    machine.options.now = DateTime(2026, 12, 8, 12, 0, 0, DateTimeKind::Utc);
    machine.Run([&](HeadlessEngine& engine) {
        Support::Playing::StartToCity(engine);
        engine.Wait(2);
        ASSERT_TRUE(Manager().HasDeserialized());
        EXPECT_EQ(PhaseOf(Manager()), "fair_2026_12/fair_build");
        Manager().CurrentFestival()->Wallet().EarnIgnoreHardCap(FestivalCurrencies::Parse("crate,4"));
        // The phase's notification, and those before the festivals to come.
        const auto notifications = Manager().GetNotifications();
        ASSERT_FALSE(notifications.empty());
        EXPECT_EQ(notifications.front()->NotificationId(), 4);
    });
    machine.Run([&](HeadlessEngine& engine) {
        Support::Playing::StartToCity(engine);
        engine.Wait(2);
        EXPECT_EQ(PhaseOf(Manager()), "fair_2026_12/fair_build");
        EXPECT_EQ(Manager().CurrentFestival()->Wallet().Balance().ToString(), "{token:10,battery:0,citizen:0,crate:4}");
    });
    // A week later the fair has ended without its grounds, and waits for its reward to be claimed.
    machine.options.now = DateTime(2026, 12, 14, 23, 0, 0, DateTimeKind::Utc);
    machine.Run([&](HeadlessEngine& engine) {
        Support::Playing::StartToCity(engine);
        engine.Wait(2);
        EXPECT_EQ(PhaseOf(Manager()), "fair_2026_12/fair_end0");
    });
}

} // namespace
} // namespace KVBFestivalSystem
