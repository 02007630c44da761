/*
 * Builds waits that either yield a game time fixed in their first step or come back each frame to
 * check a condition.
 */
#include "framework/scheduling/Wait.h"

#include "framework/time/Timing.h"

namespace TALMOEngine::Wait {

namespace Timing = TALMO::Scheduling::Timing;

Routine UntilTrue(Predicate predicate, double intervals) {
    // Intervals count from the check itself: after one at 10.1 with 0.5, the next is due at 10.6.
    while (!predicate())
        co_yield Timing::GameTime() + intervals;
}

Routine EngineUntilTrue(Predicate predicate) {
    while (!predicate())
        co_yield NextFrame;
}

Routine GameMilliseconds(double amount) {
    return GameSeconds(amount / 1000);
}

Routine GameSeconds(double amount) {
    co_yield Timing::GameTime() + amount;
}

Routine GameMinutes(double amount) {
    return GameSeconds(amount * 60);
}

Routine GameHours(double amount) {
    return GameSeconds(amount * 3600);
}

Routine GameDays(double amount) {
    return GameSeconds(amount * 86400);
}

Routine UnscaledSeconds(double seconds) {
    const double end = Timing::UtcNow() + seconds;
    while (Timing::UtcNow() < end)
        co_yield NextFrame;
}

Routine Frame() {
    co_yield NextFrame;
}

Routine Frames(int count) {
    // A count of zero or less ends without waiting.
    for (int i = 0; i < count; ++i)
        co_yield Frame();
}

} // namespace TALMOEngine::Wait
