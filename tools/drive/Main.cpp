/*
 * Plays a script of commands, one child process for each run of the game, so that a restart begins
 * with none of the last run's state. Play forks a child, the child reads commands and hands them
 * to a Driver until a restart or the script's end, and the parent then forks the next. What must
 * outlast a run, such as the clock and the position in the script, lives in a shared Playback. The
 * first failure ends the whole play.
 */
#include "base/text/ParsingUtils.h"
#include "base/text/Text.h"
#include "drive/Driver.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr std::string_view Usage =
    "usage: drive [--data DIR] [--size 1280x720] [--seed N] [--now 2027-01-04T12:00:00Z] [SCRIPT]";

struct Arguments {
    Support::EngineOptions engine;
    std::string script;
};

Arguments ParseArguments(std::span<char*> words) {
    Arguments arguments;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string_view word = words[i];
        // A second word without dashes falls through to the options, matches none and gives the
        // usage error.
        if (!word.starts_with("--") && arguments.script.empty()) {
            arguments.script = word;
            continue;
        }
        const std::string_view value = ++i < words.size() ? words[i] : throw Error(std::string(Usage));
        const auto [width, height] = Text::SplitAtFirst(value, 'x');
        if (word == "--data")
            arguments.engine.dataFolder = std::filesystem::absolute(value);
        else if (word == "--size")
            arguments.engine.size = {std::max(ParsingUtils::ParseInt(width), 1),
                                     std::max(ParsingUtils::ParseInt(height), 1)};
        else if (word == "--seed")
            arguments.engine.seed = ParsingUtils::ParseUInt(value);
        else if (word == "--now" && DateTime::TryParse(value))
            arguments.engine.now = *DateTime::TryParse(value);
        else
            throw Error(std::string(Usage));
    }
    return arguments;
}

/// A script being played. Each run of the game is a process of its own, so this lives in memory that they all share,
/// and reads without a buffer.
struct Playback {
    /// The command and its argument; nothing at the end of the script.
    std::optional<std::pair<std::string, std::string>> Next() {
        for (std::string line; !isOver; line.clear()) {
            // Reading byte by byte leaves the file offset, which forked processes share, just
            // behind the line in use; a buffer would take later lines away with the process. A
            // last line without a line break is still played.
            for (char c = 0; !(isOver = ::read(input, &c, 1) != 1) && c != '\n';)
                line += c;
            // Blank lines and comments count too, so that a reported number matches the script.
            ++lineNumber;
            const auto [command, argument] = Text::SplitAtFirst(Text::Trim(line), ' ');
            if (!command.empty() && !command.starts_with('#'))
                return std::pair(std::string(command), std::string(Text::Trim(argument)));
        }
        return std::nullopt;
    }

    // The fields hold their data within the shared mapping itself; a std::string could keep its
    // text on one process's heap, out of the others' reach.
    int input;
    DateTime now;
    int lineNumber = 0;
    bool isOver = false;
    /// The other installation that the next run plays, by name; empty for the first.
    std::array<char, 64> installation{};
};

/// Each other installation of the game has a folder of its own inside the first one's.
std::filesystem::path DataFolderOf(const Playback& playback, const std::filesystem::path& first) {
    const std::string name = playback.installation.data();
    return name.empty() ? first : first / "installations" / name;
}

/// Plays up to the script's end or its next "restart".
void PlayOneRun(Playback& playback, Support::EngineOptions options) {
    options.now = playback.now;
    options.dataFolder = DataFolderOf(playback, options.dataFolder);
    std::filesystem::create_directories(options.dataFolder);
    Drive::Driver driver(options);
    bool isKilled = false;
    double downtime = 0;
    while (const auto line = playback.Next()) {
        const auto& [command, argument] = *line;
        if (command == "restart") {
            // "restart [S] [on NAME]"
            const std::string_view words = argument;
            // "restart 5 on tablet" gives 5 seconds and the name "tablet". Without seconds the
            // downtime is 1, and without a name the next run plays the first installation.
            const std::size_t on = words.find("on");
            const std::string_view seconds = Text::Trim(words.substr(0, on));
            const std::string_view name = on == std::string_view::npos ? "" : Text::Trim(words.substr(on + 2));
            downtime = seconds.empty() ? 1 : ParsingUtils::ParseDouble(seconds);
            // At most 63 bytes fit, because DataFolderOf reads the name up to a closing zero.
            if (name.size() >= playback.installation.size() || name.find('/') != std::string_view::npos)
                throw Error(fmt::format("'{}' cannot name an installation", name));
            // Clearing first keeps the end of a longer earlier name from staying behind a shorter
            // one.
            std::ranges::fill(playback.installation, '\0');
            std::ranges::copy(name, playback.installation.begin());
            break;
        }
        if (isKilled)
            throw Error("only restart can follow kill");
        isKilled = command == "kill";
        if (!isKilled)
            driver.Execute(command, argument);
        // A run that fails leaves through _Exit, which would drop output still in the buffer.
        std::fflush(stdout);
    }
    // A killed run gets neither the quit event nor the shutdown.
    if (!isKilled)
        driver.Quit();
    // The next run's clock starts where this one stopped, plus the downtime.
    playback.now = driver.Now().AddSeconds(downtime);
}

int Play(Arguments arguments) {
    // Stands in when no data folder is given, and lasts through all the runs because it belongs to
    // the parent.
    const Support::TemporaryFolder temporary;
    if (arguments.engine.dataFolder.empty())
        arguments.engine.dataFolder = temporary.Path();
    std::filesystem::create_directories(arguments.engine.dataFolder);

    const int input = arguments.script.empty() ? STDIN_FILENO : ::open(arguments.script.c_str(), O_RDONLY);
    if (input < 0)
        throw Error("cannot read " + arguments.script);
    void* shared = ::mmap(nullptr, sizeof(Playback), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    Playback& playback = *new (shared) Playback{input, arguments.engine.now};

    const auto fail = [&](std::string_view problem) {
        fmt::print(stderr, "{}:{}: {}\n", arguments.script.empty() ? "input" : arguments.script, playback.lineNumber,
                   problem);
        return EXIT_FAILURE;
    };
    while (!playback.isOver) {
        if (::fork() == 0) {
            try {
                PlayOneRun(playback, arguments.engine);
                // exit does not destroy Play's locals, so the child leaves the temporary folder to
                // the parent.
                std::exit(EXIT_SUCCESS);
            } catch (const std::exception& error) {
                std::_Exit(fail(Describe(error)));
            }
        }
        // A child that failed by itself has already printed its problem; one ended by a signal
        // could not, so the parent reports it with the line number from shared memory.
        if (int status = 0; ::wait(&status) < 0 || status != 0)
            return WIFSIGNALED(status) ? fail("the game crashed") : EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

} // namespace

int main(int count, char** words) {
    try {
        return Play(ParseArguments({words + 1, words + count}));
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 2;
    }
}
