/*
 * Schedules three reminders under one channel and id, waits in real time for the shortest to fall
 * due, then looks at which are left and clears them.
 */
#include "platform/Services.h"
#include "platform/desktop/DesktopNotifications.h"
#include "platform/desktop/PosixSystem.h"

#include <gmock/gmock.h>

#include <thread>

namespace {

using namespace Platform;

TEST(DesktopNotificationsTest, ShowsWhatFallsDueWhileTheGameIsAwayAndKeepsTheRest) {
    // Nobody's desktop is shown anything: without a session bus, reminders only go to the log.
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    Install<Clocks, PosixClocks>();
    DesktopNotifications notifications("Calvoria");
    notifications.Schedule({.channelId = "General", .id = 6, .delaySeconds = 1, .description = "soon"});
    notifications.Schedule({.channelId = "General", .id = 6, .delaySeconds = 3600, .description = "later"});
    notifications.Schedule({.channelId = "General", .id = 6, .delaySeconds = 1800, .description = "sooner"});
    ASSERT_EQ(notifications.PendingNotifications().size(), 3u);

    // Polling ends as soon as one reminder leaves the list, about a second in, and the ten seconds
    // only bound a run in which none does.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (notifications.PendingNotifications().size() == 3 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const auto pending = notifications.PendingNotifications();
    ASSERT_EQ(pending.size(), 2u);
    // Due after 1800 seconds, it comes before the one due after 3600 although it was scheduled
    // last.
    EXPECT_EQ(pending[0].notification.description, "sooner");

    notifications.CancelAll();
    EXPECT_TRUE(notifications.PendingNotifications().empty());
}

} // namespace
