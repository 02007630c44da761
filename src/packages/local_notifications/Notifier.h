#pragma once

#include "engine/routines/Routine.h"
#include "packages/local_notifications/NotificationData.h"

namespace OrvaneNotifications {

/// How the system is asked to show reminders.
class INotifier {
public:
    virtual ~INotifier() = default;
    virtual NotificationPermissionStatus PermissionStatus() = 0;
    virtual void CreateNotificationChannel(const INotificationChannel& channel) = 0;
    virtual void DeleteNotificationChannel(const std::string& channelId) = 0;
    virtual void RequestPermissions() = 0;
    /// Ends once the player has answered.
    virtual Routine RequestPermissionsRoutine() = 0;
    virtual void OpenNotificationSettings() = 0;
    virtual void ScheduleNotification(const INotificationData& notification, int badgeCount) = 0;
    virtual void CancelAllNotifications() = 0;
};

/// The notifier over the platform's scheduler. A call that fails is logged, never thrown.
class SystemNotifier final : public INotifier {
public:
    NotificationPermissionStatus PermissionStatus() override;
    void CreateNotificationChannel(const INotificationChannel& channel) override;
    void DeleteNotificationChannel(const std::string& channelId) override;
    void RequestPermissions() override;
    Routine RequestPermissionsRoutine() override;
    void OpenNotificationSettings() override;
    void ScheduleNotification(const INotificationData& notification, int badgeCount) override;
    void CancelAllNotifications() override;
};

/// The one way to the notifier: it checks the permission first, and leaves a breadcrumb of every call.
namespace Notifier {

NotificationPermissionStatus PermissionStatus();
void CreateNotificationChannel(const INotificationChannel& channel);
void DeleteNotificationChannel(const std::string& channelId);
/// Only while nothing has been decided.
void RequestPermissions();
Routine RequestPermissionsRoutine();
void OpenNotificationSettings();
/// 1 when it went to the notifier, 0 when it did not: without the permission, or with no delay.
int TryScheduleNotification(const INotificationData& notification, int badgeCount);
void CancelAllNotifications();

} // namespace Notifier
} // namespace OrvaneNotifications
