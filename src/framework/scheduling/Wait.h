#pragma once

#include "base/Delegate.h"
#include "engine/routines/Routine.h"

/// Ready-made children for routines on the `Scheduler`. Each counts from its first step.
namespace TALMOEngine::Wait {

using Predicate = Delegate<bool()>;

inline Predicate UntilTrue(Predicate predicate) {
    return predicate;
}
/// Asks at once, and then every so many game seconds.
Routine UntilTrue(Predicate predicate, double intervals);
/// Asks at once, and then every frame.
Routine EngineUntilTrue(Predicate predicate);

Routine GameMilliseconds(double amount);
Routine GameSeconds(double amount);
Routine GameMinutes(double amount);
Routine GameHours(double amount);
Routine GameDays(double amount);
/// By the wall clock, whatever the game's speed.
Routine UnscaledSeconds(double seconds);

Routine Frame();
Routine Frames(int count);

} // namespace TALMOEngine::Wait
