/*
 * Checks which reminders the notifications manager hands to the system when the game is paused or
 * quits, and that returning withdraws them. Providers supply the reminders, the manager filters,
 * sorts and numbers them, and KeptNotifications holds the result for inspection. Reminder,
 * Channel, Provider and Manager are minimal implementations whose fields a test sets directly. The
 * permission and the manager's own switch each have to allow scheduling.
 */
#include "packages/local_notifications/NotificationsManager.h"
#include "platform/stand_ins/KeptNotifications.h"
#include "support/EngineTest.h"

namespace {

using namespace testing;
using namespace OrvaneNotifications;
using Platform::KeptNotifications;

struct Reminder final : INotificationData {
    Reminder(std::string channel, int seconds, std::string text)
        : channel(std::move(channel)), seconds(seconds), text(std::move(text)) {}
    // Shared by every reminder, so two of them pending at once shows that equal ids do not
    // displace each other.
    int NotificationId() const override { return 6; }
    std::string ChannelId() const override { return channel; }
    int Seconds() const override { return seconds; }
    std::string Title() const override { return "Calvoria"; }
    std::optional<Color> TitleColor() const override { return std::nullopt; }
    std::string Description() const override { return text; }
    std::optional<Color> DescriptionColor() const override { return Color{1, 0.5f, 0, 1}; }
    bool Sound() const override { return false; }
    std::optional<std::string> BackgroundImageName() const override { return std::nullopt; }

    std::string channel;
    int seconds;
    std::string text;
};

struct Channel final : INotificationChannel {
    explicit Channel(std::string id, bool active = true) : id(std::move(id)), active(active) {}
    std::string ChannelId() const override { return id; }
    std::string Name() const override { return id + " name"; }
    std::string Description() const override { return {}; }
    bool IsActive() const override { return active; }

    std::string id;
    bool active;
};

struct Provider final : INotificationProvider {
    // Gives a copy of the list as it stands at the call.
    NotificationList GetNotifications() override { return reminders; }
    NotificationList reminders;
};

struct Manager final : NotificationsManager {
    using NotificationsManager::NotificationsManager;
    bool NotificationsEnabled() const override { return enabled; }
    bool enabled = true;
};

class NotificationsManagerTest : public Support::EngineTest {
protected:
    // The cast throws std::bad_cast if some other implementation of the notifications is
    // installed.
    KeptNotifications& System() const {
        return dynamic_cast<KeptNotifications&>(Platform::Get<Platform::Notifications>());
    }
    // Reduces each pending notification to its text and badge number, in the order in which the
    // system lists them.
    std::vector<std::pair<std::string, int>> Scheduled() const {
        std::vector<std::pair<std::string, int>> scheduled;
        for (const auto& pending : System().PendingNotifications())
            scheduled.emplace_back(pending.notification.description, pending.notification.badgeCount);
        return scheduled;
    }

    // "Profit" is inactive, so reminders for it are treated as having no channel.
    Manager manager{{std::make_shared<Channel>("General"), std::make_shared<Channel>("Profit", false)}};
};

TEST_F(NotificationsManagerTest, GoingAwaySchedulesSoonestFirstWithUnbrokenBadgeNumbers) {
    // Stands for a channel left over from earlier. Constructing `fresh` removes it, and of the
    // channels given to `manager` only the active one was created.
    System().CreateChannel("LocalNotificationScheduler", "old", "");
    Manager fresh{{std::make_shared<Channel>("General")}};
    EXPECT_THAT(System().Channels(), ElementsAre(Pair("General", "General name")));

    Provider first;
    Provider second;
    // Of the delays 50, 0, 10, 20 and -5, the 0 and -5 are not in the future and the 10 belongs to
    // the inactive channel. That leaves 20 with badge 1 and 50 with badge 2: reminders left out
    // use up no number.
    first.reminders = {std::make_shared<Reminder>("General", 50, "later"),
                       std::make_shared<Reminder>("General", 0, "now"),
                       std::make_shared<Reminder>("Profit", 10, "off channel")};
    second.reminders = {std::make_shared<Reminder>("General", 20, "sooner"),
                        std::make_shared<Reminder>("General", -5, "past")};
    manager.RegisterNotificationProvider(first);
    manager.RegisterNotificationProvider(second);
    // The repeated registration is only logged. If it counted, "later" would be scheduled twice.
    manager.RegisterNotificationProvider(first);
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("has already been registered")));

    manager.ApplicationPaused(true);
    EXPECT_THAT(Scheduled(), ElementsAre(Pair("sooner", 1), Pair("later", 2)));
    EXPECT_THAT(log.Take(), Contains(HasSubstr("no registered INotificationChannel with id: Profit")));
    // The colour is packed as alpha, red, green, blue. Green 0.5 gives 127.5, cut to 127, which is
    // 0x7f.
    EXPECT_EQ(System().PendingNotifications().front().notification.descriptionColor, static_cast<int>(0xffff7f00));

    manager.ApplicationPaused(false);
    EXPECT_THAT(Scheduled(), IsEmpty());
    manager.UnregisterNotificationProvider(second);
    // Quitting schedules just as pausing does. With `second` gone, "later" moves up to badge 1.
    manager.ApplicationQuit();
    EXPECT_THAT(Scheduled(), ElementsAre(Pair("later", 1)));
    manager.UnregisterNotificationProvider(second);
    EXPECT_THAT(log.Take(), Contains(HasSubstr("was not registered")));
}

TEST_F(NotificationsManagerTest, WithoutThePermissionOrTheSwitchNothingIsScheduled) {
    Provider provider;
    provider.reminders = {std::make_shared<Reminder>("General", 50, "later")};
    manager.RegisterNotificationProvider(provider);
    manager.enabled = false;
    manager.ApplicationPaused(true);
    EXPECT_THAT(Scheduled(), IsEmpty());

    // Switched on again, so that the permission alone stands in the way below.
    manager.enabled = true;
    for (const auto permission :
         {Platform::Notifications::Permission::NotRequested, Platform::Notifications::Permission::DeniedDoNotAskAgain,
          Platform::Notifications::Permission::Blocked}) {
        // Changed after the manager was built, so it has to be looked up again at each pause.
        System().permission = permission;
        manager.ApplicationPaused(true);
        EXPECT_THAT(Scheduled(), IsEmpty());
    }
}

} // namespace
