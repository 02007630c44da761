#pragma once

#include "base/Color.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

/// Reminders that the system shows while the player is away: what features provide, and how they reach the system.
namespace OrvaneNotifications {

/// A group of reminders that the player can switch off in the system's settings.
class INotificationChannel {
public:
    virtual ~INotificationChannel() = default;
    virtual std::string ChannelId() const = 0;
    virtual std::string Name() const = 0;
    virtual std::string Description() const = 0;
    virtual bool IsActive() const = 0;
};

/// One reminder, due some seconds after it is scheduled.
class INotificationData {
public:
    virtual ~INotificationData() = default;
    virtual int NotificationId() const = 0;
    virtual std::string ChannelId() const = 0;
    virtual int Seconds() const = 0;
    virtual std::string Title() const = 0;
    virtual std::optional<Color> TitleColor() const = 0;
    virtual std::string Description() const = 0;
    virtual std::optional<Color> DescriptionColor() const = 0;
    virtual bool Sound() const = 0;
    virtual std::optional<std::string> BackgroundImageName() const = 0;
};

using NotificationList = std::vector<std::shared_ptr<const INotificationData>>;

/// Whatever has reminders to give, at the moment the game goes away.
class INotificationProvider {
public:
    virtual ~INotificationProvider() = default;
    virtual NotificationList GetNotifications() = 0;
};

enum class NotificationPermissionStatus { Allowed = 0, Denied = 1, NotDetermined = 2, Unknown = 3 };

/// As the system takes it: absent is -1, otherwise ARGB with 8 bits each.
int PackedColor(std::optional<Color> color);

} // namespace OrvaneNotifications
