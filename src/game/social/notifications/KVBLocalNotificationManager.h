#pragma once

#include "framework/services/SingletonComponent.h"
#include "packages/local_notifications/NotificationsManager.h"

/// Hands the reminders of the game's features to the system when the game goes away, on the game's three channels,
/// and asks for the permission once the player has reached level 5.
class KVBLocalNotificationManager final : public TALMO::Core::SingletonComponent<KVBLocalNotificationManager> {
public:
    static constexpr int RegisterForNotificationsLevel = 5;

    /// Whose switch is the player's notifications setting.
    class LocalNotificationManager final : public OrvaneNotifications::NotificationsManager {
    public:
        using NotificationsManager::NotificationsManager;
        using NotificationsManager::RequestPermissions;

        bool NotificationsEnabled() const override;
    };

    void HasNotification(OrvaneNotifications::INotificationProvider& provider) {
        _manager->RegisterNotificationProvider(provider);
    }
    void NoLongerHasNotification(OrvaneNotifications::INotificationProvider& provider) {
        _manager->UnregisterNotificationProvider(provider);
    }
    void RequestPermissions() { _manager->RequestPermissions(); }
    LocalNotificationManager& Manager() const { return *_manager; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPause(bool paused) override { _manager->ApplicationPaused(paused); }
    void OnQuit() override;
    void OnDestroy() override;

    void OnLevelledUp(int level);

    std::unique_ptr<LocalNotificationManager> _manager;
};

/// How a provider comes and goes, whether or not its scene has the manager.
namespace KVB::Notifications {

void Register(OrvaneNotifications::INotificationProvider& provider);
void Unregister(OrvaneNotifications::INotificationProvider& provider);

} // namespace KVB::Notifications
