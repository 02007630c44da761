/*
 * Turns what the registered providers offer into scheduled reminders. Construction brings the
 * system's channels in line with the given list and clears what an earlier run left pending. From
 * then on a pause or a quit schedules, and a resume cancels and raises the event. Scheduling asks
 * the providers afresh, sorts what they give by delay, and drops entries whose channel is not in
 * `_channels`.
 */
#include "packages/local_notifications/NotificationsManager.h"

#include "base/Log.h"

namespace OrvaneNotifications {

NotificationsManager::NotificationsManager(const std::vector<std::shared_ptr<const INotificationChannel>>& channels) {
    for (const auto& channel : channels) {
        if (channel->IsActive()) {
            // Of two active channels with the same id, the later one stays in the map.
            _channels[channel->ChannelId()] = channel;
            Notifier::CreateNotificationChannel(*channel);
        } else {
            Notifier::DeleteNotificationChannel(channel->ChannelId());
        }
    }
    // The legacy channel goes too, unless an active channel in the list has taken over its id.
    if (!_channels.contains(std::string(LegacyChannelId)))
        Notifier::DeleteNotificationChannel(std::string(LegacyChannelId));
    CancelNotifications();
}

void NotificationsManager::ApplicationPaused(bool paused) {
    if (paused)
        return TryScheduleNotifications();
    CancelNotifications();
    // The permission may have been changed in the system settings meanwhile, so listeners are told
    // on resume without a check for a difference.
    PermissionsChangedEvent();
}

void NotificationsManager::RegisterNotificationProvider(INotificationProvider& provider) {
    if (std::ranges::find(_providers, &provider) != _providers.end())
        return Log::Warning("[NotificationsManager] INotificationProvider implementation has already been registered");
    _providers.push_back(&provider);
}

void NotificationsManager::UnregisterNotificationProvider(INotificationProvider& provider) {
    if (std::erase(_providers, &provider) == 0)
        Log::Warning("[NotificationsManager] INotificationProvider implementation was not registered");
}

void NotificationsManager::RequestPermissions() {
    Notifier::RequestPermissions();
    // Raised straight after asking, so the answer may still be open; the routine below raises it
    // once the request has ended.
    PermissionsChangedEvent();
}

Routine NotificationsManager::RequestPermissionsRoutine() {
    return AskThenTell(Notifier::RequestPermissionsRoutine(), this);
}

// Static and given a handle instead of `this`, because the manager may be gone by the time the
// request ends.
Routine NotificationsManager::AskThenTell(Routine request, Handle<NotificationsManager> manager) {
    co_yield request;
    if (manager)
        manager->PermissionsChangedEvent();
}

void NotificationsManager::OpenNotificationSettings() {
    Notifier::OpenNotificationSettings();
    PermissionsChangedEvent();
}

void NotificationsManager::TryScheduleNotifications() {
    if (!NotificationsEnabled() || PermissionStatus() != NotificationPermissionStatus::Allowed)
        return;
    // A quit can follow a pause; without this the same reminders would be scheduled twice.
    CancelNotifications();
    NotificationList notifications;
    // Loops over a copy, so a provider that registers or unregisters during the call does not
    // invalidate the iteration.
    for (INotificationProvider* provider : std::vector(_providers))
        std::ranges::move(provider->GetNotifications(), std::back_inserter(notifications));
    // Badge numbers are handed out in this order; equal delays keep the order of the providers.
    std::ranges::stable_sort(notifications, {}, [](const auto& notification) { return notification->Seconds(); });
    // Grows by what was accepted: with delays 0, 60 and 120 the first is refused and adds 0, so
    // the others get badges 1 and 2.
    int badgeCount = 1;
    for (const auto& notification : notifications) {
        if (_channels.contains(notification->ChannelId()))
            badgeCount += TryScheduleNotification(*notification, badgeCount);
        else
            Log::Error("[NotificationsManager] Failed to schedule notification, as there is no registered "
                       "INotificationChannel with id: {}",
                       notification->ChannelId());
    }
}

int NotificationsManager::TryScheduleNotification(const INotificationData& notification, int badgeCount) {
    return Notifier::TryScheduleNotification(notification, badgeCount);
}

} // namespace OrvaneNotifications
