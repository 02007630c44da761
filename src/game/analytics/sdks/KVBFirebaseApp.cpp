/*
 * Starts the analytics SDK in two steps: an asynchronous check of its dependencies and then, if
 * they are available, the default app. The app counts as available only when both have succeeded.
 * Exceptions on the way are logged as an indented tree, built by a recursive walk through an
 * exception and its causes, which also picks the level of the log entry.
 */
#include "game/analytics/sdks/KVBFirebaseApp.h"

#include "base/Enum.h"
#include "base/TypeName.h"
#include "framework/routines/CustomWaits.h"
#include "packages/debug_tools/DebugUtility.h"

namespace KVB {
namespace {

using FirebaseExtensions::Diagnosis;
using Platform::MobileAnalytics;

constexpr DebugTools::DebugUtility Logger("KVBFirebaseApp");
constexpr int UnspecifiedErrorCode = 1;

// Appends a line for the exception, then goes into its causes one level deeper. The level is only
// ever raised, so a single telling cause makes the whole diagnosis an error.
void Explain(const std::exception_ptr& exception, std::size_t depth, Diagnosis& diagnosis) {
    try {
        // What an exception_ptr holds can be examined only by throwing it again and catching it.
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        const bool isSilent = std::string_view(error.what()).empty();
        const std::string_view message = isSilent ? "No message" : error.what();
        const auto* nested = dynamic_cast<const std::nested_exception*>(&error);
        // The pointer is null when the error has no nested exception; the loop below skips such
        // entries.
        std::vector<std::exception_ptr> causes{nested ? nested->nested_ptr() : nullptr};

        std::string line;
        // An aggregate brings its own list of causes in place of the nested one. It does not raise
        // the level itself, but leaves that to its causes.
        if (const auto* aggregate = dynamic_cast<const MobileAnalytics::AggregateError*>(&error)) {
            causes = aggregate->causes;
            line = fmt::format("AggregateException with {} inner exceptions with message: {}", causes.size(), message);
        } else if (const auto* own = dynamic_cast<const MobileAnalytics::SdkError*>(&error)) {
            line = fmt::format("FirebaseException with error code {} and message: {}", own->code, message);
            // The unspecified code with an empty message leaves the level as it was. The same code
            // with a text, or another code without one, makes it an error.
            if (own->code != UnspecifiedErrorCode || !isSilent)
                diagnosis.level = Log::Level::Error;
        } else {
            line = fmt::format("exception of type {} with message: {}", TypeName(typeid(error)), message);
            diagnosis.level = Log::Level::Error;
        }
        // Four spaces a level: the cause of a cause, at depth 2, is indented by eight.
        diagnosis.text += std::string(4 * depth, ' ') + "Encountered " + line + '\n';

        for (const std::exception_ptr& cause : causes)
            if (cause)
                Explain(cause, depth + 1, diagnosis);
    }
}

/// From within a handler.
void ReportCurrentException(const std::string& heading) {
    const Diagnosis diagnosis = FirebaseExtensions::ParseFirebaseException(std::current_exception());
    Logger.Log(heading + '\n' + diagnosis.text, diagnosis.level);
}

} // namespace

Routine KVBFirebaseApp::Initialize() {
    // A call made during another's check ends at once without waiting for it, so its end does not
    // mean that the SDK is available. After a failure both flags are false, and a new call tries
    // again.
    if (_isAvailable || _isInitializing)
        co_return;
    std::shared_future<MobileAnalytics::DependencyStatus> task;
    try {
        task = Platform::Get<MobileAnalytics>().CheckAndFixDependencies();
    } catch (const std::exception&) {
        ReportCurrentException("CheckAndFixDependenciesAsync failed with exception:");
        co_return;
    }
    // Set only once the task exists, so that a check that could not begin does not block later
    // attempts.
    _isInitializing = true;
    co_yield WaitForAsyncTask(task);
    OnDependenciesChecked(task);
    _isInitializing = false;
}

void KVBFirebaseApp::OnDependenciesChecked(const std::shared_future<MobileAnalytics::DependencyStatus>& task) {
    try {
        // `get` rethrows what the task failed with, so it must stand inside the try. A shared
        // future can be read a second time for the warning.
        if (task.get() == MobileAnalytics::DependencyStatus::Available)
            CreateFirebaseInstance();
        else
            Logger.LogWarning(
                fmt::format("FirebaseApp dependencies are unavailable with status: {}", Enum::NameOf(task.get())));
    } catch (const std::future_error&) {
        // This handler must stay ahead of the next one, since std::future_error derives from
        // std::exception.
        Logger.LogWarning("CheckAndFixDependenciesAsync was canceled!");
    } catch (const std::exception&) {
        ReportCurrentException("dependenciesTask failed with the 'Faulted' status and exception:");
    }
}

void KVBFirebaseApp::CreateFirebaseInstance() {
    try {
        Platform::Get<MobileAnalytics>().StartDefaultApp();
        _isAvailable = true;
    } catch (const std::exception&) {
        ReportCurrentException("CreateFirebaseInstance failed with exception:");
    }
}

Diagnosis FirebaseExtensions::ParseFirebaseException(const std::exception_ptr& exception) {
    // Rethrowing a null pointer is undefined, so it is turned away before the walk.
    if (!exception)
        return {"No exception"};
    Diagnosis diagnosis;
    Explain(exception, 0, diagnosis);
    return diagnosis;
}

} // namespace KVB
