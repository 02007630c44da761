/*
 * Runs groups of measurements one after another, each in a forked child with an engine of its own,
 * and stops at the first that fails. Static Group objects fill the registry before main starts,
 * and main checks the names asked for against it before it runs a group. The other functions time
 * calls and print results for the groups.
 */
#include "bench/Bench.h"

#include "bench/FirstFrame.h"

#include <sys/wait.h>
#include <unistd.h>

namespace Bench {
namespace {

using Measure = void (*)(Support::HeadlessEngine&);

// A static inside a function is built on the first call, so groups in other source files can
// register whatever order their statics are built in.
std::map<std::string_view, Measure>& Groups() {
    static std::map<std::string_view, Measure> groups;
    return groups;
}

std::filesystem::path& ProgramPath() {
    static std::filesystem::path path;
    return path;
}

int RunGroup(Measure measure, const Support::EngineOptions& options) {
    Support::HeadlessEngine engine(options);
    Log::Guard([&] { measure(engine); });
    for (const std::string& error : engine.log.Unexpected())
        fmt::print(stderr, "{}\n", error);
    return engine.log.Unexpected().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

int Usage() {
    fmt::print(stderr, "usage: bench [--save DIR] [{}]...\n", fmt::join(Groups() | std::views::keys, "|"));
    return 2;
}

} // namespace

Group::Group(std::string_view name, Measure measure) {
    Groups().emplace(name, measure);
}

void Report(std::string_view name, double value, std::string_view unit) {
    fmt::print("{} {:.4g} {}\n", name, value, unit);
    // The child ends with _Exit, which need not flush stdio, so results still in the buffer could
    // be lost.
    std::fflush(stdout);
}

Timings::Timings(int count, const Action& call) {
    for (int i = 0; i < count; ++i) {
        const auto start = std::chrono::steady_clock::now();
        call();
        _sorted.push_back(Since(start));
    }
    std::ranges::sort(_sorted);
}

Timings::Timings(std::vector<double> milliseconds) : _sorted(std::move(milliseconds)) {
    std::ranges::sort(_sorted);
}

// Picks the nearest timing without interpolating: of 600 timings, the 99th percentile is index 593
// and the median index 300. There must be at least one timing.
double Timings::Percentile(double percent) const {
    return _sorted.at(static_cast<std::size_t>(std::lround(percent / 100 * static_cast<double>(_sorted.size() - 1))));
}

double Since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

const std::filesystem::path& Program() {
    return ProgramPath();
}

} // namespace Bench

/// Runs the groups that are named, or all of them. With `--save DIR` the city group leaves its city in DIR, as the
/// game's data folder.
int main(int count, char** words) {
    Bench::ProgramPath() = std::filesystem::read_symlink("/proc/self/exe");
    std::vector<std::string_view> arguments(words + 1, words + count);
    if (arguments.size() == 2 && arguments[0] == Bench::FirstFrame::Option)
        return Bench::FirstFrame::Run(arguments[1]);

    Support::EngineOptions options;
    if (arguments.size() >= 2 && arguments[0] == "--save") {
        options.dataFolder = std::filesystem::absolute(arguments[1]);
        // A folder with anything in it is refused, so that the bench's city does not mix with
        // files already there.
        if (std::filesystem::exists(options.dataFolder) && !std::filesystem::is_empty(options.dataFolder)) {
            fmt::print(stderr, "{} is not empty.\n", options.dataFolder.string());
            return 2;
        }
        arguments.erase(arguments.begin(), arguments.begin() + 2);
        if (arguments.empty())
            arguments.push_back("city");
    }
    // Saves are measured without the disk's sync, which a folder in memory makes free.
    if (std::filesystem::is_directory("/dev/shm"))
        ::setenv("TMPDIR", "/dev/shm", 1);

    // A group that is named twice still runs once, and the order is the registry's, by name, not
    // that of the command line.
    const std::set<std::string_view> wanted(arguments.begin(), arguments.end());
    for (const std::string_view name : wanted)
        if (!Bench::Groups().contains(name))
            return Bench::Usage();
    for (const auto& [name, measure] : Bench::Groups()) {
        if (!wanted.empty() && !wanted.contains(name))
            continue;
        // The fork comes before the engine is made, and _Exit keeps the child from running exit
        // handlers and static destructors inherited from the parent.
        if (::fork() == 0)
            std::_Exit(Bench::RunGroup(measure, options));
        // The status is also nonzero when a signal killed the child.
        if (int status = 0; ::wait(&status) < 0 || status != 0)
            return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
