#pragma once

#include "engine/scene/Component.h"
#include "packages/local_notifications/NotificationData.h"

/// Reminds a player who stays away, after a week, then after 15 days and twice as long each time, with a different text
/// each time.
class ComeBackNotificationsManager final : public Engine::Component, public OrvaneNotifications::INotificationProvider {
public:
    OrvaneNotifications::NotificationList GetNotifications() override;

private:
    void OnStart() override;
    void OnDestroy() override;
};
