#include "platform/desktop/PosixSystem.h"

#include <cstdlib>
#include <ctime>
#include <fstream>

namespace Platform {
namespace {

TimeSpan ReadClock(clockid_t clock) {
    timespec now{};
    ::clock_gettime(clock, &now);
    return TimeSpan(now.tv_sec * TimeSpan::TicksPerSecond + now.tv_nsec / 100);
}

} // namespace

// The boot-time clock also counts while the machine sleeps, which is time away for the player.
PosixClocks::PosixClocks() : _start(Uptime().TotalSeconds()) {
    ::tzset();
}

double PosixClocks::RealSeconds() const {
    return Uptime().TotalSeconds() - _start;
}

DateTime PosixClocks::UtcNow() const {
    return DateTime::UnixEpoch() + ReadClock(CLOCK_REALTIME);
}

TimeSpan PosixClocks::Uptime() const {
    return ReadClock(CLOCK_BOOTTIME);
}

std::string PosixClocks::BootId() const {
    std::string id;
    std::ifstream("/proc/sys/kernel/random/boot_id") >> id;
    return id;
}

TimeSpan PosixClocks::OffsetAt(DateTime utc) const {
    const std::time_t seconds = (utc - DateTime::UnixEpoch()).Ticks() / TimeSpan::TicksPerSecond;
    std::tm local{};
    return TimeSpan(::localtime_r(&seconds, &local) ? local.tm_gmtoff * TimeSpan::TicksPerSecond : 0);
}

std::string PosixDevice::Language() const {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string locale = std::getenv(variable) ? std::getenv(variable) : "";
        const std::string language = locale.substr(0, locale.find_first_of("_.@"));
        if (!language.empty())
            return language == "C" || language == "POSIX" ? "" : language;
    }
    return {};
}

} // namespace Platform
