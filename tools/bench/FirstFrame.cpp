/*
 * Measures a start across two processes: Measure spawns this program again with Option and the
 * data folder, and Run in the child prints the time of its first frame into a pipe. The parent
 * subtracts its own start time, which works because both read the same machine-wide steady clock.
 */
#include "bench/FirstFrame.h"

#include "app/Start.h"
#include "bench/Bench.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Bench::FirstFrame {

int Run(std::string_view dataFolder) {
    Support::EngineOptions options;
    options.dataFolder = dataFolder;
    Support::HeadlessEngine engine(options);
    App::Start();
    engine.Step();
    engine.Draw();
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    fmt::print("{}\n", std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
    // _Exit does not flush stdio, so without this the time would be lost in the buffer.
    std::fflush(stdout);
    // What comes after the first frame is not measured, and must leave the data folder as it was.
    std::_Exit(EXIT_SUCCESS);
}

double Measure(const std::filesystem::path& dataFolder) {
    std::array<int, 2> pipe{};
    if (::pipe(pipe.data()) != 0)
        throw Error("Could not make a pipe.");
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    ::posix_spawn_file_actions_addclose(&actions, pipe[0]);
    // These copies are null-terminated and outlive the spawn, as the argument pointers require.
    const std::string program = Program(), option(Option), folder = dataFolder;
    std::array<char*, 4> arguments{const_cast<char*>(program.c_str()), const_cast<char*>(option.c_str()),
                                   const_cast<char*>(folder.c_str()), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int failure = ::posix_spawn(&child, program.c_str(), &actions, nullptr, arguments.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    std::string output;
    std::array<char, 64> buffer{};
    // Reading ends when no process holds the write end any more, which is why the parent closed
    // its own copy first.
    for (ssize_t count = 0; (count = ::read(pipe[0], buffer.data(), buffer.size())) > 0;)
        output.append(buffer.data(), static_cast<std::size_t>(count));
    ::close(pipe[0]);
    int status = 0;
    // After a failed spawn there is no child to wait for, so that test comes first.
    if (failure != 0 || ::waitpid(child, &status, 0) < 0 || status != 0 || output.empty())
        throw Error("The measured start failed.");
    const std::chrono::steady_clock::time_point drawn{std::chrono::nanoseconds(std::stoll(output))};
    return std::chrono::duration<double, std::milli>(drawn - start).count();
}

} // namespace Bench::FirstFrame
