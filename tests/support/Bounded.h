#pragma once

#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <system_error>

namespace Support {

/// Runs a part of a test in a process of its own and gives what it returns, or why it did not: one that waits for
/// ever is ended by an alarm, and one whose memory grows without end by a bound on it, so that either fails its test
/// rather than hanging it or filling the machine's memory. What the part changes in memory stays in that process;
/// only what it changes on the disk is seen afterwards.
inline std::string Bounded(const std::function<std::string()>& part) {
    constexpr unsigned Seconds = 20;
    constexpr rlim_t MoreBytes = rlim_t(512) << 20;

    std::array<int, 2> ends{};
    if (::pipe(ends.data()) != 0)
        throw std::system_error(errno, std::generic_category(), "pipe");
    const pid_t child = ::fork();
    if (child < 0)
        throw std::system_error(errno, std::generic_category(), "fork");
    if (child == 0) {
        ::close(ends[0]);
        ::alarm(Seconds);
        // The address space counts what is mapped already, which with the sanitizers is a great deal.
        rlim_t pages = 0;
        std::ifstream("/proc/self/statm") >> pages;
        rlimit memory{};
        ::getrlimit(RLIMIT_AS, &memory);
        memory.rlim_cur = std::min(memory.rlim_max, pages * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) + MoreBytes);
        ::setrlimit(RLIMIT_AS, &memory);
        std::string result;
        try {
            result = part();
        } catch (const std::exception& error) {
            result = fmt::format("threw: {}", error.what());
        }
        for (std::string_view rest = result; !rest.empty();) {
            const ssize_t count = ::write(ends[1], rest.data(), rest.size());
            if (count <= 0)
                break;
            rest.remove_prefix(static_cast<std::size_t>(count));
        }
        // Nothing of the test's own, such as its log's checks or its output, may run twice.
        ::_exit(0);
    }
    ::close(ends[1]);
    std::string result;
    std::array<char, 4096> buffer;
    for (ssize_t count = 0; (count = ::read(ends[0], buffer.data(), buffer.size())) > 0;)
        result.append(buffer.data(), static_cast<std::size_t>(count));
    ::close(ends[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFSIGNALED(status))
        return fmt::format("ended by {}", ::strsignal(WTERMSIG(status)));
    if (WEXITSTATUS(status) != 0)
        return fmt::format("exited with status {}", WEXITSTATUS(status));
    return result;
}

} // namespace Support
