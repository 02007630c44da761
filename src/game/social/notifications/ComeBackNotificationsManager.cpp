/*
 * Builds the series of reminders that call an absent player back. The component offers itself as a
 * provider when it starts and withdraws when it is destroyed; in between, GetNotifications can be
 * called for a fresh list. Each call draws the texts anew and translates them on the spot, so
 * nothing is kept between calls.
 */
#include "game/social/notifications/ComeBackNotificationsManager.h"

#include "engine/Random.h"
#include "framework/localization/Localization.h"
#include "game/social/notifications/KVBLocalNotificationManager.h"
#include "game/social/notifications/NotificationData.h"

namespace {

// Must not be smaller than ReminderCount, because reminder i takes text i. With 7 texts for 6
// reminders, one is left out each time.
constexpr int TextCount = 7;
constexpr int FirstDelaySeconds = 604800;
constexpr int SecondDelaySeconds = 1296000;
constexpr int ReminderCount = 6;

} // namespace

void ComeBackNotificationsManager::OnStart() {
    KVB::Notifications::Register(*this);
}

void ComeBackNotificationsManager::OnDestroy() {
    KVB::Notifications::Unregister(*this);
}

OrvaneNotifications::NotificationList ComeBackNotificationsManager::GetNotifications() {
    std::array<LocalizedString, TextCount> texts;
    for (int i = 0; i < TextCount; ++i)
        texts.at(static_cast<std::size_t>(i)) = Localization::Key(fmt::format("come_back_notification{}", i + 1));
    // Shuffles by swapping position i with one drawn from i onwards, so every text stays in the
    // array exactly once and no two reminders share one.
    for (int i = 0; i < TextCount; ++i)
        std::swap(texts.at(static_cast<std::size_t>(i)),
                  texts.at(static_cast<std::size_t>(Engine::Random::Range(i, TextCount))));

    OrvaneNotifications::NotificationList reminders;
    // The first delay is 7 days; from i = 1 the 15 days are doubled by the shift, giving 15, 30,
    // 60, 120 and 240 days. The longest, 1296000 << 4 = 20736000 seconds, still fits an int.
    for (int i = 0; i < ReminderCount; ++i)
        reminders.push_back(KVB::NotificationData::Create(KVBEnums::NotificationId::ComeBack,
                                                          KVBEnums::NotificationChannelId::General,
                                                          i == 0 ? FirstDelaySeconds : SecondDelaySeconds << (i - 1),
                                                          texts.at(static_cast<std::size_t>(i)).Translate()));
    return reminders;
}
