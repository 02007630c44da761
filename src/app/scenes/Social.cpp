#include "app/scenes/Social.h"

#include "game/interface/popups/ScreenStack.h"
#include "game/social/notifications/ComeBackNotificationsManager.h"
#include "game/social/notifications/KVBLocalNotificationManager.h"

namespace App {

void AddSocial(Engine::Scene& scene) {
    // Before every provider of reminders, which registers as it starts.
    scene.AddObject("Notifications").Add<KVBLocalNotificationManager>();
    scene.AddObject("ComeBackNotifications").Add<ComeBackNotificationsManager>();
}

void AddSocialPopups(ScreenStack& /*screens*/) {}

} // namespace App
