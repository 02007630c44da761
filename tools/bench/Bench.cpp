#include "bench/Bench.h"

#include <sys/wait.h>
#include <unistd.h>

namespace Bench {
namespace {

using Measure = void (*)(Support::HeadlessEngine&);

std::map<std::string_view, Measure>& Groups() {
    static std::map<std::string_view, Measure> groups;
    return groups;
}

int RunGroup(Measure measure) {
    Support::HeadlessEngine engine;
    Log::Guard([&] { measure(engine); });
    for (const std::string& error : engine.log.Unexpected())
        fmt::print(stderr, "{}\n", error);
    return engine.log.Unexpected().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

Group::Group(std::string_view name, Measure measure) {
    Groups().emplace(name, measure);
}

void Report(std::string_view name, double value, std::string_view unit) {
    fmt::print("{} {:.4g} {}\n", name, value, unit);
    std::fflush(stdout);
}

Timings::Timings(int count, const Action& call) {
    for (int i = 0; i < count; ++i) {
        const auto start = std::chrono::steady_clock::now();
        call();
        _sorted.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(_sorted);
}

double Timings::Percentile(double percent) const {
    return _sorted.at(static_cast<std::size_t>(std::lround(percent / 100 * static_cast<double>(_sorted.size() - 1))));
}

} // namespace Bench

/// Runs the groups that are named, or all of them.
int main(int count, char** words) {
    const std::set<std::string_view> wanted(words + 1, words + count);
    for (const std::string_view name : wanted) {
        if (!Bench::Groups().contains(name)) {
            fmt::print(stderr, "usage: bench [{}]...\n", fmt::join(Bench::Groups() | std::views::keys, "|"));
            return 2;
        }
    }
    for (const auto& [name, measure] : Bench::Groups()) {
        if (!wanted.empty() && !wanted.contains(name))
            continue;
        if (::fork() == 0)
            std::_Exit(Bench::RunGroup(measure));
        if (int status = 0; ::wait(&status) < 0 || status != 0)
            return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
