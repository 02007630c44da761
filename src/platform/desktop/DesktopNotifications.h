#pragma once

#include "platform/stand_ins/KeptNotifications.h"

#include <condition_variable>
#include <thread>

namespace Platform {

/// Shows the reminders that fall due while the game waits in the background, through the desktop's notification
/// service. Where the session has none, they only go to the log.
class DesktopNotifications final : public KeptNotifications {
public:
    explicit DesktopNotifications(std::string applicationName);
    ~DesktopNotifications() override;

private:
    void OnChanged() override { _changed.notify_all(); }
    void Run();

    std::string _applicationName;
    std::condition_variable _changed;
    bool _stopping = false;
    std::thread _thread;
};

} // namespace Platform
