#include "platform/desktop/PosixSystem.h"

#include "base/text/Text.h"

#include <sys/utsname.h>
#include <unistd.h>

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

/// The first line of a file that starts with `prefix`.
std::optional<std::string> ReadLine(const std::filesystem::path& path, std::string_view prefix = "") {
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);)
        if (line.starts_with(prefix))
            return line;
    return std::nullopt;
}

/// As "de_AT"; empty when the user has chosen none.
std::string UsersLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        std::string locale = std::getenv(variable) ? std::getenv(variable) : "";
        locale = locale.substr(0, locale.find_first_of(".@"));
        if (!locale.empty())
            return locale == "C" || locale == "POSIX" ? "" : locale;
    }
    return {};
}

/// As far as the kernel knows it; the rest would take an OpenGL context to learn.
Hardware::Graphics DescribeGraphics() {
    const std::filesystem::path card = "/sys/class/drm/renderD128/device";
    const auto number = [&](const char* file) {
        return std::strtoll(ReadLine(card / file).value_or("").c_str(), nullptr, 0);
    };
    const std::string driver = ReadLine(card / "uevent", "DRIVER=").value_or("DRIVER=Software");
    return {.id = static_cast<int>(number("device")),
            .name = std::string(Text::SplitAtFirst(driver, '=').second),
            .vendor = ReadLine(card / "vendor").value_or("None"),
            .megabytes = static_cast<int>(number("mem_info_vram_total") >> 20)};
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
    return ReadLine("/proc/sys/kernel/random/boot_id").value_or("");
}

TimeSpan PosixClocks::OffsetAt(DateTime utc) const {
    const std::time_t seconds = (utc - DateTime::UnixEpoch()).Ticks() / TimeSpan::TicksPerSecond;
    std::tm local{};
    return TimeSpan(::localtime_r(&seconds, &local) ? local.tm_gmtoff * TimeSpan::TicksPerSecond : 0);
}

std::string PosixDevice::Language() const {
    return std::string(Text::SplitAtFirst(UsersLocale(), '_').first);
}

std::string PosixDevice::Country() const {
    return std::string(Text::SplitAtFirst(UsersLocale(), '_').second);
}

Hardware PosixDevice::Describe() const {
    utsname system{};
    ::uname(&system);
    // The host's name often is its owner's, so it stays out of this.
    return {.platform = system.sysname,
            .name = "Linux desktop",
            .model = ReadLine("/sys/class/dmi/id/product_name").value_or("PC"),
            .type = "Desktop",
            .systemVersion = system.release,
            .processor = std::string(
                Text::Trim(Text::SplitAtFirst(ReadLine("/proc/cpuinfo", "model name").value_or(""), ':').second)),
            .megabytes = static_cast<int>(::sysconf(_SC_PHYS_PAGES) * ::sysconf(_SC_PAGESIZE) >> 20),
            .graphics = DescribeGraphics()};
}

} // namespace Platform
