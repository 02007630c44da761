#pragma once

#include <optional>
#include <string>

namespace Platform {

/// The system's scheduler of reminders, which shows them at their time, whether or not the game is running.
class Notifications {
public:
    enum class Permission { NotRequested, Allowed, Denied, DeniedDoNotAskAgain, RequestPending, Blocked };

    struct Notification {
        std::string channelId;
        int id = 0;
        int delaySeconds = 0;
        std::string title;
        /// ARGB; -1 for none.
        int titleColor = -1;
        std::string description;
        int descriptionColor = -1;
        bool sound = false;
        int badgeCount = 0;
        std::optional<std::string> backgroundImageName;
    };

    virtual ~Notifications() = default;

    // Each of these may throw.

    virtual Permission CurrentPermission() = 0;
    /// Asks the player, if the system does; the answer shows in `CurrentPermission` later.
    virtual void RequestPermission() = 0;
    virtual void OpenSettings() = 0;

    virtual void CreateChannel(const std::string& id, const std::string& name, const std::string& description) = 0;
    virtual void DeleteChannel(const std::string& id) = 0;
    /// Several may share an id.
    virtual void Schedule(const Notification& notification) = 0;
    virtual void CancelAll() = 0;
};

} // namespace Platform
