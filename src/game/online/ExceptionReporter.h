#pragma once

#include "base/Log.h"
#include "framework/services/SingletonComponent.h"
#include "platform/Http.h"

#include <unordered_set>

/// Sends the main thread's logged errors to the game server: each line once a run and cut to a few KiB, and no more
/// than a few dozen lines. The first exception is a crash: once that is reported, or at once if there is no server, the
/// game is saved and ends.
class ExceptionReporter final : public TALMO::Core::SingletonComponent<ExceptionReporter> {
public:
    /// It has to outlive every scene whose errors it reports.
    static constexpr TALMO::Core::PersistentManager Persistence{};
    /// Enough to tell what went wrong in a run, where one reply can make thousands of lines. The crash is reported
    /// after them all the same.
    static constexpr std::size_t MostReportsARun = 50;

    static Platform::HttpRequest ReportCrash(std::string_view logString, std::string_view stackTrace, bool isException);

private:
    struct Report {
        std::string text;
        std::string stackTrace;
        bool isCrash;
    };

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void HandleLog(const Log::Entry& entry);
    Routine WaitForSend(Report report);
    static Platform::HttpFields GetParams();
    static void NotifyAndExit();

    Log::Listener _listener;
    /// Anything at all may be half done when it logs, so its report waits for the next update.
    std::vector<Report> _unsent;
    /// The hashes of the lines reported so far. Each is reported once a run: the same error, however often, says the
    /// same.
    std::unordered_set<std::size_t> _reported;
};
