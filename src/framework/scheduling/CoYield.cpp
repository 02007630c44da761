/*
 * Turns one kind of yield value into what either scheduler can wait for. The kind decides how the
 * stored object is used, and RequireObject guards each use of it. A missing object is logged and
 * thrown as a SchedulerException, while the null kind yields nothing.
 */
#include "framework/scheduling/CoYield.h"

#include "base/Log.h"
#include "engine/routines/Waits.h"
#include "engine/web/WebRequest.h"
#include "framework/scheduling/Scheduler.h"

namespace TALMO::Scheduling {
namespace {

constexpr std::string_view RoutineIsMissing = "The routine to wait for was unexpectedly missing!";

[[noreturn]] void Fail(std::string_view message) {
    Log::Error(message);
    throw SchedulerException(std::string(message));
}

} // namespace

CoYield CoYield::On(std::shared_ptr<Engine::WebRequest> request) {
    return {Kind::WebRequest, std::move(request)};
}

CoYield CoYield::On(float seconds) {
    return {Kind::EngineYield, Seconds(seconds)};
}

// A runner is needed only for routines, and the other kinds accept null.
Engine::Yielded CoYield::EngineYieldable(Engine::Component* runner) const {
    switch (_kind) {
    case Kind::Enumerator:
        if (!runner)
            Fail("A routine cannot be used as an engine yield without a runner.");
        // The routine is started on the runner, and what the caller gets to wait for is the
        // started routine.
        return runner->StartRoutine(*RequireObject(RoutineIsMissing).AsRoutine());
    case Kind::WebRequest:
    case Kind::EngineYield: return RequireObject("The engine yield object was unexpectedly missing!");
    // Not an error: after the warning the engine gets an empty yield, so the game-clock wait is
    // not carried over.
    case Kind::TALMOYield: Log::Warning("A game-clock yield is being handed to the engine scheduler."); break;
    case Kind::NullYield: break;
    }
    return {};
}

Engine::Yielded CoYield::TALMOYieldable() const {
    if (_kind == Kind::NullYield)
        return {};
    // Routines are handed over unstarted, unlike in EngineYieldable, so no runner is needed. The
    // kind only selects the message.
    return RequireObject(_kind == Kind::Enumerator ? RoutineIsMissing : "A yield object was null. This is unexpected!");
}

const Engine::Yielded& CoYield::RequireObject(std::string_view complaint) const {
    if (_object.IsNone())
        Fail(complaint);
    return _object;
}

// Throws for every marker, since a return has no meaning as something to wait for.
Engine::Yielded CoReturn::TALMOYieldable() const {
    throw SchedulerException("A return marker cannot be used as a yield value in a scheduler; it may only be yielded "
                             "by a routine that is run by a task.");
}

} // namespace TALMO::Scheduling
