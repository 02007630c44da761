/*
 * Carries notification calls to the platform in two layers. The functions in `Notifier` decide by
 * permission where that matters, leave breadcrumbs, and forward to a single `INotifier` made on
 * first use. Behind them `SystemNotifier` translates the calls for the platform's service and logs
 * the exceptions. The routine form of the permission request spans frames: it asks, polls until
 * the answer is in, and then completes its breadcrumb.
 */
#include "packages/local_notifications/Notifier.h"

#include "base/Immortal.h"
#include "packages/breadcrumbs/PluginBreadcrumbs.h"
#include "packages/debug_tools/DebugUtility.h"
#include "platform/Services.h"
#include "platform/services/Notifications.h"

#include <fmt/format.h>

namespace OrvaneNotifications {
namespace {

using Platform::Notifications;
using PluginBreadcrumbTool::PluginBreadcrumbs::Trace;

constexpr DebugTools::DebugUtility NotificationsDebug("LocalNotifications");

// Callers look the service up inside their guarded code, so an exception from the lookup is logged
// like one from the call itself.
Notifications& System() {
    return Platform::Get<Notifications>();
}

/// Logs instead of throwing.
template <class Call>
void Attempt(std::string_view action, Call call) {
    // The call runs at once, before this returns, so callers can capture by reference.
    try {
        call();
    } catch (const std::exception& error) {
        NotificationsDebug.LogError(fmt::format("[{}] {}:\n{}", "AndroidNotifier", action, error.what()));
    }
}

INotifier& Instance() {
    // A function-local static, so the notifier is created by the first call that needs it and then
    // reused.
    static Immortal<std::unique_ptr<INotifier>> notifier(
        Trace("local_notification_scheduler_create_notifier", [] { return std::make_unique<SystemNotifier>(); }));
    return **notifier;
}

// Looks again once a frame while the request is pending; if it is not pending at the start, this
// ends without waiting a frame.
Routine AwaitAnswer() {
    while (System().CurrentPermission() == Notifications::Permission::RequestPending)
        co_yield NextFrame;
}

// `Trace` wraps a single call, while this request lasts over several frames, so the breadcrumb is
// completed by hand. Taking the pointer by value keeps the breadcrumb alive in the coroutine
// between frames.
Routine TracedRequest(std::shared_ptr<PluginBreadcrumbTool::PluginBreadcrumb> breadcrumb) {
    co_yield Instance().RequestPermissionsRoutine();
    breadcrumb->Complete();
}

} // namespace

// Packs as 0xAARRGGBB: opaque red, with r and a at 1, becomes 0xFFFF0000, which is -65536 as an
// int. No colour gives -1, the same bits as opaque white.
int PackedColor(std::optional<Color> color) {
    if (!color)
        return -1;
    const auto byte = [](float component) {
        // Clamping keeps a component from spilling into its neighbour's bits, and the fraction is
        // cut off, so 0.5 gives 127. Unsigned, because 255 shifted left by 24 does not fit a
        // signed int.
        return static_cast<std::uint32_t>(std::clamp(component, 0.0f, 1.0f) * 255);
    };
    return static_cast<int>(byte(color->a) << 24 | byte(color->r) << 16 | byte(color->g) << 8 | byte(color->b));
}

NotificationPermissionStatus SystemNotifier::PermissionStatus() {
    using Permission = Notifications::Permission;
    try {
        switch (System().CurrentPermission()) {
        case Permission::NotRequested:
        // A pending request counts as undecided, so `Notifier::RequestPermissions` still passes
        // its check while one is open.
        case Permission::RequestPending: return NotificationPermissionStatus::NotDetermined;
        case Permission::Allowed: return NotificationPermissionStatus::Allowed;
        case Permission::Denied:
        case Permission::DeniedDoNotAskAgain:
        case Permission::Blocked: return NotificationPermissionStatus::Denied;
        }
        NotificationsDebug.LogError("PermissionStatus `?` was not recognized");
    } catch (const std::exception& error) {
        NotificationsDebug.LogError(
            fmt::format("[{}] {}:\n{}", "AndroidNotifier", "Failed to determine PermissionStatus", error.what()));
    }
    // Reached by an unlisted value and by an exception. Being neither `Allowed` nor
    // `NotDetermined`, it makes `Notifier` skip scheduling, cancelling and the plain request.
    return NotificationPermissionStatus::Unknown;
}

void SystemNotifier::CreateNotificationChannel(const INotificationChannel& channel) {
    Attempt("Failed to create notification channel '" + channel.ChannelId() + "'",
            [&] { System().CreateChannel(channel.ChannelId(), channel.Name(), channel.Description()); });
}

void SystemNotifier::DeleteNotificationChannel(const std::string& channelId) {
    Attempt("Failed to delete notification channel '" + channelId + "'", [&] { System().DeleteChannel(channelId); });
}

void SystemNotifier::RequestPermissions() {
    Attempt("Failed to request permissions", [] { System().RequestPermission(); });
}

Routine SystemNotifier::RequestPermissionsRoutine() {
    // The request goes out as soon as this is called; the returned routine just waits. If asking
    // failed, that has been logged, and the wait ends as soon as the status is not pending.
    RequestPermissions();
    return AwaitAnswer();
}

void SystemNotifier::OpenNotificationSettings() {
    Attempt("Failed to open notification settings", [] { System().OpenSettings(); });
}

void SystemNotifier::ScheduleNotification(const INotificationData& notification, int badgeCount) {
    Attempt(fmt::format("Failed to schedule notification '{}'", notification.NotificationId()), [&] {
        // Designated initialisers have to follow the order in which the fields are declared.
        System().Schedule({.channelId = notification.ChannelId(),
                           .id = notification.NotificationId(),
                           .delaySeconds = notification.Seconds(),
                           .title = notification.Title(),
                           .titleColor = PackedColor(notification.TitleColor()),
                           .description = notification.Description(),
                           .descriptionColor = PackedColor(notification.DescriptionColor()),
                           .sound = notification.Sound(),
                           .badgeCount = badgeCount,
                           .backgroundImageName = notification.BackgroundImageName()});
    });
}

void SystemNotifier::CancelAllNotifications() {
    Attempt("Failed to cancel scheduled notifications", [] { System().CancelAll(); });
}

NotificationPermissionStatus Notifier::PermissionStatus() {
    return Instance().PermissionStatus();
}

void Notifier::CreateNotificationChannel(const INotificationChannel& channel) {
    Trace("local_notification_scheduler_create_notification_channel",
          [&] { Instance().CreateNotificationChannel(channel); });
}

void Notifier::DeleteNotificationChannel(const std::string& channelId) {
    Trace("local_notification_scheduler_delete_notification_channel",
          [&] { Instance().DeleteNotificationChannel(channelId); });
}

void Notifier::RequestPermissions() {
    // Once the player has allowed or refused, asking again is skipped.
    if (PermissionStatus() == NotificationPermissionStatus::NotDetermined)
        Trace("local_notification_scheduler_request_permissions", [] { Instance().RequestPermissions(); });
}

// Unlike the plain request this does not look at the status first. The breadcrumb is added at the
// call and completed when the routine ends.
Routine Notifier::RequestPermissionsRoutine() {
    return TracedRequest(
        PluginBreadcrumbTool::PluginBreadcrumbs::AddBreadcrumb("local_notification_scheduler_request_permissions"));
}

void Notifier::OpenNotificationSettings() {
    Instance().OpenNotificationSettings();
}

int Notifier::TryScheduleNotification(const INotificationData& notification, int badgeCount) {
    // A delay of 0 or less is refused here, before the platform sees it.
    if (PermissionStatus() != NotificationPermissionStatus::Allowed || notification.Seconds() <= 0)
        return 0;
    Trace("local_notification_scheduler_schedule_notifcation",
          [&] { Instance().ScheduleNotification(notification, badgeCount); });
    // Also 1 when the platform failed, since `SystemNotifier` logs that and returns normally; the
    // caller's badge count then moves on regardless.
    return 1;
}

void Notifier::CancelAllNotifications() {
    // The same condition as for scheduling; with another status the call does nothing and leaves
    // no breadcrumb.
    if (PermissionStatus() == NotificationPermissionStatus::Allowed)
        Trace("local_notification_scheduler_cancel_all_notifications", [] { Instance().CancelAllNotifications(); });
}

} // namespace OrvaneNotifications
