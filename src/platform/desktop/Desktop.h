#pragma once

#include <memory>
#include <string>

namespace Platform {

class InstanceLock;
class LogOutput;

/// While it lives, the platform's services are those of a Linux desktop.
class Desktop {
public:
    /// Opens the window. Throws when that cannot be done, or the game is already running on the same data.
    explicit Desktop(const std::string& title);
    ~Desktop();

private:
    std::unique_ptr<InstanceLock> _lock;
    std::unique_ptr<LogOutput> _log;
};

} // namespace Platform
