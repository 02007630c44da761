#pragma once

#include "base/time/DateTime.h"
#include "platform/services/Notifications.h"

#include <map>
#include <mutex>
#include <vector>

namespace Platform {

/// A scheduler that keeps what is pending and shows nothing, where the system has none of its own. It allows
/// notifications without asking.
class KeptNotifications : public Notifications {
public:
    struct Pending {
        Notification notification;
        DateTime due;
    };

    Permission CurrentPermission() override { return permission; }
    void RequestPermission() override;
    void OpenSettings() override {}
    void CreateChannel(const std::string& id, const std::string& name, const std::string& description) override;
    void DeleteChannel(const std::string& id) override;
    void Schedule(const Notification& notification) override;
    void CancelAll() override;

    /// Soonest first. From any thread.
    std::vector<Pending> PendingNotifications() const;
    std::map<std::string, std::string> Channels() const;

    /// What the player has chosen.
    Permission permission = Permission::Allowed;

protected:
    /// The next that falls due, taken out of the list, once its time has come.
    std::optional<Pending> TakeDue(DateTime now);
    std::optional<DateTime> NextDue() const;
    /// Under the lock, for the derived class.
    virtual void OnChanged() {}

    mutable std::mutex _mutex;

private:
    std::vector<Pending> _pending;
    std::map<std::string, std::string> _channels;
};

} // namespace Platform
