/*
 * Fills in the game's notification data and supplies the names that tie a reminder to its channel.
 * Both NotificationData and NotificationChannel turn the enum into text through NameOf, so their
 * ids agree.
 */
#include "game/social/notifications/NotificationData.h"

#include <array>

std::string_view KVBEnums::NameOf(NotificationChannelId channel) {
    // The empty entry takes index 0, since the enum starts at 1: Profit = 2 gives "Profit". A
    // value beyond the table makes at() throw.
    constexpr std::array<std::string_view, 4> Names{"", "General", "Profit", "FreeRewards"};
    return Names.at(static_cast<std::size_t>(channel));
}

namespace KVB {

NotificationData::NotificationData(KVBEnums::NotificationId notificationId, KVBEnums::NotificationChannelId channelId,
                                   int seconds, std::string description, bool sound)
    : _notificationId(notificationId), _channelId(NameOf(channelId)), _seconds(seconds),
      _description(std::move(description)), _sound(sound) {}

std::shared_ptr<const NotificationData> NotificationData::Create(KVBEnums::NotificationId notificationId,
                                                                 KVBEnums::NotificationChannelId channelId, int seconds,
                                                                 std::string description) {
    // The description is moved along into the new object, and the final false turns the sound off.
    return std::make_shared<NotificationData>(notificationId, channelId, seconds, std::move(description), false);
}

std::string NotificationData::Title() const {
    return ApplicationDisplayName();
}

std::string ApplicationDisplayName() {
    return "Calvoria";
}

} // namespace KVB
