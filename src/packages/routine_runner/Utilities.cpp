/*
 * Waits on behalf of callers, either for the reply to a web request or for a number of seconds.
 * The form post builds its request and hands it to the general request routine, which checks once
 * a frame whether the reply is there and then passes it to the callback. That callback runs inside
 * the routine, so one stopped earlier reports nothing.
 */
#include "packages/routine_runner/Utilities.h"

#include "base/Log.h"
#include "base/text/Text.h"
#include "engine/routines/Waits.h"
#include "engine/web/WebRequest.h"

namespace Routines::Utilities {

Routine PostRoutine(std::string context, std::string url, Platform::HttpFields form, WebRunnerCallbackType callback) {
    Platform::HttpRequest request = Platform::HttpRequest::PostForm(std::move(url), form);
    request.timeoutSeconds = 60;
    request.sender = context;
    // This function is no coroutine: it returns at once and the report runs later, so the report
    // holds its own copies of `callback` and `context`.
    const auto report = [callback, context](const Platform::HttpResponse& response) {
        if (response.IsSuccess())
            return callback(true, response.body);
        // With the error "HTTP 500" and an empty body the text is just that; otherwise a colon and
        // the quoted reply follow.
        const std::string error =
            response.body.empty() ? response.error : response.error + ": " + Text::Quote(response.body);
        Log::Warning("{}: {}", context, error);
        callback(false, error);
    };
    // `context` may be moved from only here, once the sender and the report have their copies.
    return SendWebRequestRoutine(std::move(context), std::move(request), report);
}

Routine SendWebRequestRoutine(std::string /*context*/, Platform::HttpRequest request, WebRequestCallback callback) {
    // A routine's last yield outlives it, so the request is not yielded: it must go with this frame.
    const Engine::WebRequest sent(std::move(request));
    while (!sent.IsDone())
        co_yield NextFrame;
    callback(sent.Response());
}

Routine YieldSeconds(float seconds, bool realTime) {
    co_yield WaitFor(seconds, realTime);
}

Engine::Yielded WaitFor(float seconds, bool realTime) {
    if (realTime)
        return RealSeconds(seconds);
    return Seconds(seconds);
}

} // namespace Routines::Utilities
