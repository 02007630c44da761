#pragma once

#include "engine/Application.h"
#include "support/HeadlessEngine.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Support {

/// One machine's copy of the game, for a test that spans restarts. The test itself starts no engine: each run is a
/// process of its own, so runs hand things on only through the data folder.
class Installation {
public:
    Installation() { options.dataFolder = _folder.Path(); }

    /// Calls `play` with a fresh engine and then quits. Failed expectations and unexpected errors in it fail the test.
    /// Each run begins an hour after the one before began.
    void Run(const Delegate<void(HeadlessEngine&)>& play) {
        std::fflush(nullptr);
        if (::fork() == 0) {
            {
                HeadlessEngine engine(options);
                Log::Guard([&] { play(engine); });
                Engine::Application::Shutdown();
                EXPECT_THAT(engine.log.Unexpected(), testing::IsEmpty());
            }
            std::exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
        }
        int status = 0;
        ::wait(&status);
        EXPECT_EQ(status, 0) << "in the run that began at " << options.now.ToString();
        options.now = options.now.AddHours(1);
    }

    /// Ends a run at once, from inside `play`, as a kill does: nothing quits, and only what was saved lasts.
    [[noreturn]] static void Kill() {
        std::fflush(nullptr);
        std::_Exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    }

    /// Writes the data folder's settings file.
    void Configure(std::string_view settings) const {
        Platform::PosixFiles(options.dataFolder).Write(options.dataFolder / "settings.toml", settings);
    }

    EngineOptions options;

private:
    TemporaryFolder _folder;
};

} // namespace Support
