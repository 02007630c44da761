#include "EarlierSave.h"
#include "RunLength.h"
#include "framework/storage/Storage.h"
#include "game/shell/cloud/StorageController.h"
#include "game/world/IsometricIsland.h"
#include "support/Playing.h"

#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

namespace {

using TALMO::Storage::Storage;
using TALMO::Storage::StorageLifecycle;

/// A count that goes up by one before each save, kept in the city's own file.
constexpr std::string_view MarkKey = "KillTestMark";

/// In the game's process: tells what the city loaded with, then saves without end, telling of each save's beginning
/// and end, until it is killed.
[[noreturn]] void PlayAndSave(const Support::EngineOptions& options, int report) {
    const auto tell = [&](std::string_view what, std::int64_t mark) {
        const std::string line = fmt::format("{} {}\n", what, mark);
        if (::write(report, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
            std::_Exit(EXIT_FAILURE);
    };
    Support::HeadlessEngine engine(options);
    Support::Playing::StartToCity(engine);
    const TALMOEngine::IsometricIsland* island = TALMOEngine::IsometricIsland::Current();
    if (!island || !island->HasGridDeserialized() || !engine.log.Unexpected().empty())
        std::_Exit(EXIT_FAILURE);
    Save::Dictionary& root = Storage::Get(StorageLifecycle::Game)->Root();
    const Save::Value* loaded = root.Find(MarkKey);
    std::int64_t mark = loaded ? loaded->Try<std::int64_t>().value_or(-1) : 0;
    tell("loaded", mark);
    while (true) {
        root.Set(MarkKey, ++mark);
        tell("begin", mark);
        StorageController::SaveAll();
        tell("done", mark);
        engine.Step();
        for (const std::string& error : engine.log.Unexpected()) {
            fmt::print(stderr, "{}\n", error);
            std::_Exit(EXIT_FAILURE);
        }
    }
}

/// What one run of the game told before it died.
struct GameRun {
    std::int64_t loaded = -1;
    std::int64_t begun = 0;
    std::int64_t done = 0;
    /// Rather than ending by itself, which it does only on failing.
    bool wasKilled = false;
};

/// Reads what the game tells until `isEnough` holds, or until it has no more to tell.
template <class Predicate>
void Read(GameRun& run, std::string& pending, int report, Predicate isEnough) {
    std::array<char, 4096> buffer{};
    while (!isEnough(run)) {
        const ssize_t count = ::read(report, buffer.data(), buffer.size());
        if (count <= 0)
            return;
        pending.append(buffer.data(), static_cast<std::size_t>(count));
        for (std::size_t end = pending.find('\n'); end != std::string::npos; end = pending.find('\n')) {
            std::istringstream line(pending.substr(0, end));
            pending.erase(0, end + 1);
            std::string what;
            std::int64_t mark = 0;
            line >> what >> mark;
            if (what == "loaded")
                run.loaded = run.begun = run.done = mark;
            else
                (what == "begin" ? run.begun : run.done) = mark;
        }
    }
}

/// Starts the game, waits for the city (and, if asked, for its first save to end), lets it save for a random moment,
/// and kills it.
GameRun RunAndKill(const Support::EngineOptions& options, std::mt19937& random, bool afterASave) {
    std::array<int, 2> pipe{};
    if (::pipe(pipe.data()) != 0)
        throw std::runtime_error("No pipe.");
    std::fflush(nullptr);
    const pid_t game = ::fork();
    if (game == 0) {
        ::close(pipe[0]);
        PlayAndSave(options, pipe[1]);
    }
    ::close(pipe[1]);
    GameRun run;
    std::string pending;
    Read(run, pending, pipe[0],
         [afterASave](const GameRun& told) { return told.loaded >= 0 && (!afterASave || told.done > told.loaded); });
    // Up to a few saves' time, so that the kills fall before, within and after them.
    ::usleep(std::uniform_int_distribution<useconds_t>(0, 150'000)(random));
    ::kill(game, SIGKILL);
    int status = 0;
    ::waitpid(game, &status, 0);
    Read(run, pending, pipe[0], [](const GameRun&) { return false; });
    ::close(pipe[0]);
    run.wasKilled = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    return run;
}

/// Each restart finds the last save that was completed, or the one that the kill interrupted.
TEST(Kills, EveryRestartLoadsTheLastSaveOrTheOneThatWasUnderWay) {
    const int kills = RunLength("CALVORIA_KILLS", 12);
    std::mt19937 random(static_cast<unsigned>(RunLength("CALVORIA_KILL_SEED", 1)));
    const Support::TemporaryFolder folder;
    Support::EngineOptions options = EarlierFullIsland(folder);

    GameRun last{.loaded = 0, .begun = 0, .done = 0};
    int interrupted = 0;
    int completed = 0;
    for (int kill = 0; kill < kills; ++kill) {
        // On a busy machine a save can outlast the random moment, so every fourth run waits for one to end first.
        const GameRun run = RunAndKill(options, random, kill % 4 == 0);
        ASSERT_TRUE(run.wasKilled && run.loaded >= 0) << "the game failed after kill " << kill;
        if (last.begun > last.done)
            EXPECT_THAT(run.loaded, testing::AnyOf(last.done, last.begun)) << "after kill " << kill;
        else
            EXPECT_EQ(run.loaded, last.done) << "after kill " << kill;
        interrupted += run.begun > run.done ? 1 : 0;
        completed += run.done > run.loaded ? 1 : 0;
        last = run;
        options.now = options.now.AddMinutes(7);
    }
    EXPECT_GT(completed, 0) << "no save was ever completed";
    EXPECT_GT(interrupted, 0) << "no kill fell within a save";
}

} // namespace
