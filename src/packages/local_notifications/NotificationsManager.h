#pragma once

#include "base/Event.h"
#include "base/Handle.h"
#include "packages/local_notifications/Notifier.h"

#include <map>

namespace OrvaneNotifications {

/// Gathers the reminders of every provider when the game goes away, and hands them to the system soonest first;
/// when the game comes back it takes them all away again, so that only reminders of the latest state are ever pending.
class NotificationsManager : public Tracked {
public:
    static constexpr std::string_view LegacyChannelId = "LocalNotificationScheduler";

    explicit NotificationsManager(const std::vector<std::shared_ptr<const INotificationChannel>>& channels);
    virtual ~NotificationsManager() = default;

    Event<> PermissionsChangedEvent;

    virtual bool NotificationsEnabled() const = 0;

    void ApplicationPaused(bool paused);
    void ApplicationQuit() { TryScheduleNotifications(); }
    void RegisterNotificationProvider(INotificationProvider& provider);
    void UnregisterNotificationProvider(INotificationProvider& provider);

    const std::vector<INotificationProvider*>& NotificationProviders() const { return _providers; }
    const std::map<std::string, std::shared_ptr<const INotificationChannel>>& NotificationChannels() const {
        return _channels;
    }
    NotificationPermissionStatus PermissionStatus() const { return Notifier::PermissionStatus(); }

protected:
    void RequestPermissions();
    Routine RequestPermissionsRoutine();
    void OpenNotificationSettings();
    void TryScheduleNotifications();
    int TryScheduleNotification(const INotificationData& notification, int badgeCount);
    void CancelNotifications() { Notifier::CancelAllNotifications(); }

private:
    static Routine AskThenTell(Routine request, Handle<NotificationsManager> manager);

    /// Not owned: each provider unregisters before it goes.
    std::vector<INotificationProvider*> _providers;
    std::map<std::string, std::shared_ptr<const INotificationChannel>> _channels;
};

} // namespace OrvaneNotifications
