/*
 * Connects the game to the notifications package. On creation it builds the package's manager with
 * the translated channels and reports the game as running; pause and quit are then passed on to
 * it. The permission is requested at start if the player's level is high enough, otherwise a
 * level-up handler waits for that level. Features reach the manager through the free functions
 * Register and Unregister, which do nothing when there is no instance.
 */
#include "game/social/notifications/KVBLocalNotificationManager.h"

#include "framework/localization/Localization.h"
#include "game/economy/KVBGameState.h"
#include "game/shell/KVBSettings.h"
#include "game/social/notifications/NotificationData.h"

using KVBEnums::NotificationChannelId;
using Localization::Key;

namespace {

// Translates names and descriptions at once into plain strings, so the channels keep the language
// that was set when they were built.
std::vector<std::shared_ptr<const OrvaneNotifications::INotificationChannel>> Channels() {
    const auto channel = [](NotificationChannelId id, std::string name, LocalizedString description) {
        return std::make_shared<const KVB::NotificationChannel>(id, Key(std::move(name)).Translate(),
                                                                description.Translate());
    };
    return {channel(NotificationChannelId::General, "general",
                    Localization::Format(Key("general_notifications_description"),
                                         Localization::Literal(KVB::ApplicationDisplayName()))),
            channel(NotificationChannelId::Profit, "profit", Key("profit_notifications_description")),
            channel(NotificationChannelId::FreeRewards, "free_rewards", Key("free_rewards_notifications_description"))};
}

} // namespace

// Reads the setting on each call, so a change by the player counts from the next query.
bool KVBLocalNotificationManager::LocalNotificationManager::NotificationsEnabled() const {
    return KVBSettings::Instance().NotificationsEnabled();
}

void KVBLocalNotificationManager::OnCreate() {
    SingletonComponent::OnCreate();
    // A rejected instance returns before _manager is made, so its pointer stays null.
    if (!IsValidNewInstance())
        return;
    _manager = std::make_unique<LocalNotificationManager>(Channels());
    // Reports the running state right away, without waiting for a first pause event.
    _manager->ApplicationPaused(false);
}

void KVBLocalNotificationManager::OnStart() {
    // A returning player may already be past the level, and then no further level-up has to happen
    // before the question.
    if (KVBGameState::Instance()->Level() >= RegisterForNotificationsLevel)
        RequestPermissions();
    else
        KVBGameState::Instance()->LevelledUp += Bind(this, &KVBLocalNotificationManager::OnLevelledUp);
}

void KVBLocalNotificationManager::OnLevelledUp(int level) {
    // Compares with "less than" rather than "equal", so a jump from level 4 to 6 still leads to
    // the request.
    if (level < RegisterForNotificationsLevel)
        return;
    // Unsubscribes first, so that later level-ups do not ask again.
    KVBGameState::Instance()->LevelledUp -= Bind(this, &KVBLocalNotificationManager::OnLevelledUp);
    RequestPermissions();
}

void KVBLocalNotificationManager::OnQuit() {
    SingletonComponent::OnQuit();
    // Null in an instance that OnCreate turned down.
    if (_manager)
        _manager->ApplicationQuit();
}

void KVBLocalNotificationManager::OnDestroy() {
    // The game state may already be gone during teardown, so it is looked up without insisting on
    // an instance. The handler is taken off here for players who never reached the level.
    if (auto* state = KVBGameState::InstanceIfAvailable())
        state->LevelledUp -= Bind(this, &KVBLocalNotificationManager::OnLevelledUp);
    SingletonComponent::OnDestroy();
}

namespace KVB::Notifications {

void Register(OrvaneNotifications::INotificationProvider& provider) {
    // A scene made without it, as for a test of a feature, has no reminders.
    if (auto* manager = KVBLocalNotificationManager::InstanceIfAvailable())
        manager->HasNotification(provider);
}

void Unregister(OrvaneNotifications::INotificationProvider& provider) {
    // Providers call this from their own OnDestroy, when the manager may have been destroyed
    // before them.
    if (auto* manager = KVBLocalNotificationManager::InstanceIfAvailable())
        manager->NoLongerHasNotification(provider);
}

} // namespace KVB::Notifications
