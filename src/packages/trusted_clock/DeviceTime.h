#pragma once

#include <cstdint>
#include <utility>

namespace ACDT {

/// A count of seconds that the player cannot set, and that starts again now and then.
class IDeviceTime {
public:
    virtual ~IDeviceTime() = default;

    virtual std::int64_t GetTimeSinceBoot() = 0;
    virtual bool SupportsRestartCheck() = 0;
    virtual bool HasRestartedSinceLastCheck(std::int64_t lastUptime) = 0;
};

/// The machine's uptime. A restart shows as a boot id other than the one last seen.
class AndroidDeviceTime final : public IDeviceTime {
public:
    /// So soon after starting, a machine always counts as restarted.
    static constexpr std::int64_t StartupBroadcastDelayTime = 120;

    std::int64_t GetTimeSinceBoot() override;
    bool SupportsRestartCheck() override;
    bool HasRestartedSinceLastCheck(std::int64_t lastUptime) override;

private:
    bool HasDeviceRebootedBasedOnTime(std::int64_t lastUptime);
};

/// The program's own running time, for machines that cannot tell a restart.
class FallbackDeviceTime final : public IDeviceTime {
public:
    std::int64_t GetTimeSinceBoot() override;
    bool SupportsRestartCheck() override { return true; }
    bool HasRestartedSinceLastCheck(std::int64_t) override { return std::exchange(_hasRestarted, false); }

private:
    bool _hasRestarted = true;
};

} // namespace ACDT
