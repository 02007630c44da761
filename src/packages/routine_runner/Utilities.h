#pragma once

#include "base/Delegate.h"
#include "engine/routines/Routine.h"
#include "platform/Http.h"

namespace Routines {

/// Told whether the request succeeded, and the reply's text or else the error's.
using WebRunnerCallbackType = Delegate<void(bool, const std::string&)>;
using WebRequestCallback = Delegate<void(const Platform::HttpResponse&)>;

/// Small routines that the libraries have in common. `context` names the calling library; stopping a web routine
/// cancels its request.
namespace Utilities {

/// Gives up after a minute. A failure is also logged as a warning, after the context, which names the service and the
/// request: "[Consent] getrules: HTTP 500". An error's reply is quoted short.
Routine PostRoutine(std::string context, std::string url, Platform::HttpFields form, WebRunnerCallbackType callback);
Routine SendWebRequestRoutine(std::string context, Platform::HttpRequest request, WebRequestCallback callback);
Routine YieldSeconds(float seconds, bool realTime);

/// The wait that `YieldSeconds` yields.
Engine::Yielded WaitFor(float seconds, bool realTime);

} // namespace Utilities
} // namespace Routines
