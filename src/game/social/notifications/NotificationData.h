/*
 * Describes reminders and channels in the form the notifications package reads. The enums give the
 * ids, and the two classes answer the package's interfaces from values fixed at construction. A
 * reminder names its channel by the same string that the channel reports, which is how the two are
 * matched.
 */
#pragma once

#include "packages/local_notifications/NotificationData.h"

namespace KVBEnums {

// The values are explicit because NotificationId() hands them out as plain integers: ComeBack goes
// out as 6. An id names a kind rather than one reminder, as the come-back series uses the same one
// throughout.
enum class NotificationId {
    None = 0,
    IAPSale = 1,
    ConstructionSite = 2,
    CommercialBuildingsReady = 3,
    Festival = 4,
    DailyRewards = 5,
    ComeBack = 6,
    Crash = 7,
    Test = 99
};

// The values index the table in NameOf, so a new channel needs its name there at the matching
// position.
enum class NotificationChannelId { General = 1, Profit = 2, FreeRewards = 3 };

// The view points at string literals and therefore stays valid for the whole run.
std::string_view NameOf(NotificationChannelId channel);

} // namespace KVBEnums

namespace KVB {

/// The game's reminders, the festival's among them: their title is always the game's name.
class NotificationData final : public OrvaneNotifications::INotificationData {
public:
    // Takes the sound as a parameter, which Create does not offer; a reminder with sound has to be
    // constructed directly.
    NotificationData(KVBEnums::NotificationId notificationId, KVBEnums::NotificationChannelId channelId, int seconds,
                     std::string description, bool sound);
    /// Without a sound.
    static std::shared_ptr<const NotificationData> Create(KVBEnums::NotificationId notificationId,
                                                          KVBEnums::NotificationChannelId channelId, int seconds,
                                                          std::string description);

    int NotificationId() const override { return static_cast<int>(_notificationId); }
    std::string ChannelId() const override { return _channelId; }
    int Seconds() const override { return _seconds; }
    std::string Title() const override;
    // No colour and no background image are given, so these stay empty for every reminder of the
    // game.
    std::optional<Color> TitleColor() const override { return std::nullopt; }
    std::string Description() const override { return _description; }
    std::optional<Color> DescriptionColor() const override { return std::nullopt; }
    bool Sound() const override { return _sound; }
    std::optional<std::string> BackgroundImageName() const override { return std::nullopt; }

private:
    KVBEnums::NotificationId _notificationId;
    // Kept as text, already converted by NameOf, because the interface asks for a string.
    std::string _channelId;
    int _seconds;
    std::string _description;
    bool _sound;
};

/// One of the game's channels, always on.
class NotificationChannel final : public OrvaneNotifications::INotificationChannel {
public:
    // Name and description must arrive translated, since they are stored and returned unchanged.
    NotificationChannel(KVBEnums::NotificationChannelId channelId, std::string name, std::string description)
        : _channelId(NameOf(channelId)), _name(std::move(name)), _description(std::move(description)) {}

    std::string ChannelId() const override { return _channelId; }
    std::string Name() const override { return _name; }
    std::string Description() const override { return _description; }
    bool IsActive() const override { return true; }

private:
    std::string _channelId;
    std::string _name;
    std::string _description;
};

/// The game's name, as the system shows it.
std::string ApplicationDisplayName();

} // namespace KVB
