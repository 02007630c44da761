#include "game/festival/buildings/FestivalBuilding.h"
#include "game/festival/core/FestivalSystemManager.h"
#include "game/social/notifications/KVBLocalNotificationManager.h"
#include "game/world/IsometricIsland.h"
#include "game/world/buildings/Builder.h"
#include "game/world/grid/ObjectTemplateManager.h"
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

// The device gets the festival's reminders with the others: the running phase's first, then those of the festivals to
// come, each a record of the notification service that is also the festival's own.
TEST(FestivalSystemManagerTest, ProvidesTheFestivalsRemindersToTheDevice) {
    Support::Installation machine;
    machine.options.now = DateTime(2026, 12, 8, 12, 0, 0, DateTimeKind::Utc);
    machine.Run([&](HeadlessEngine& engine) {
        Support::Playing::StartToCity(engine);
        engine.Wait(2);
        ASSERT_EQ(PhaseOf(Manager()), "fair_2026_12/fair_build");
        EXPECT_THAT(KVBLocalNotificationManager::Instance()->Manager().NotificationProviders(),
                    testing::Contains(&Manager()));

        const auto notifications = Manager().GetNotifications();
        ASSERT_GE(notifications.size(), 2U);
        const auto secondsUntil = [&](const DateTime& time) { return (time - engine.clocks.utcNow).TotalSeconds(); };
        // Fired on the 13th at 09:00, when the deadline of the 14th at 21:00 is a day and a half away.
        const auto& phase = *notifications[0];
        EXPECT_EQ(phase.ChannelId(), "Profit");
        EXPECT_EQ(phase.Description(), "Only 36 hours left to finish the deliveries!");
        EXPECT_NEAR(phase.Seconds(), secondsUntil(DateTime(2026, 12, 13, 9, 0, 0, DateTimeKind::Utc)), 1);
        const auto& soon = *notifications[1];
        EXPECT_EQ(soon.ChannelId(), "General");
        EXPECT_EQ(soon.Description(), "The Winter Lights opens tomorrow. Get ready!");
        EXPECT_NEAR(soon.Seconds(), secondsUntil(DateTime(2027, 1, 7, 9, 0, 0, DateTimeKind::Utc)), 1);
        for (const auto& notification : notifications) {
            EXPECT_EQ(notification->NotificationId(), 4);
            const auto* festival = dynamic_cast<const IFestivalNotification*>(notification.get());
            ASSERT_NE(festival, nullptr);
            EXPECT_EQ(festival->Seconds(), notification->Seconds());
            EXPECT_EQ(festival->Description(), notification->Description());
        }
    });
}

/// Puts the grounds on the first spot of the current island where they fit.
void PlaceGrounds() {
    TALMOEngine::IsometricIsland& island = *TALMOEngine::IsometricIsland::Current();
    auto& tile = TALMOEngine::ObjectTemplateManager::Instance()
                     ->GetTemplateWithName("FestivalGrounds")
                     .Instantiate<TALMOEngine::GridTile>(&island.Grid().Owner());
    tile.SetStatus(TALMOEngine::GridTile::Status::Preview);
    for (const TALMOEngine::GridElement& cell : island.Grid().Elements())
        if (island.Builder().CanBuildTile(tile, cell.Index(), false, false)) {
            ASSERT_TRUE(island.Builder().BuildAt(tile, cell.Index(), false, false));
            return;
        }
    FAIL() << "There is no room for the grounds.";
}

// Grounds whose construction ends while the game is closed complete as the island loads, and then make tokens like
// any others.
TEST(FestivalSystemManagerTest, GroundsFinishedWhileAwayJoinTheFestivalOnLoading) {
    Support::Installation machine;
    machine.options.now = DateTime(2026, 12, 8, 12, 0, 0, DateTimeKind::Utc);
    machine.Run([&](HeadlessEngine& engine) {
        Support::Playing::StartToCity(engine);
        engine.Wait(2);
        PlaceGrounds();
        engine.Wait(1);
        ASSERT_NE(Engine::Find<FestivalBuilding>(), nullptr);
        EXPECT_FALSE(Engine::Find<FestivalBuilding>()->IsConstructed());
    });
    machine.Run([&](HeadlessEngine& engine) {
        Support::Playing::StartToCity(engine);
        engine.Wait(3);
        const FestivalBuilding* grounds = Engine::Find<FestivalBuilding>();
        ASSERT_NE(grounds, nullptr);
        EXPECT_TRUE(grounds->IsConstructed());
        EXPECT_EQ(PhaseOf(Manager()), "fair_2026_12/fair_delivery1");
        ASSERT_NE(grounds->TokenGenerator(), nullptr);
        EXPECT_TRUE(grounds->TokenGenerator()->IsRunning());
        EXPECT_TRUE(grounds->HasDeliveryIcon());
    });
}

} // namespace
} // namespace KVBFestivalSystem
