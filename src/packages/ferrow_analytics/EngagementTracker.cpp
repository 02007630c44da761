/*
 * Reports elapsed time to the SpecialEventLogger in slices. Each report sends the milliseconds
 * since _lastReport and moves that mark to now, so no span is counted twice. A routine on the
 * runner asks for a report at a fixed interval, and a listener component passes on the
 * application's focus and quit events.
 */
#include "packages/ferrow_analytics/EngagementTracker.h"

#include "base/Event.h"
#include "engine/routines/Waits.h"
#include "engine/scene/Object.h"
#include "packages/ferrow_analytics/SpecialEventLogger.h"
#include "packages/trusted_clock/AntiCheatDateTime.h"

namespace FerrowAnalyticsPackage::Internal {
namespace {

class ApplicationListener final : public Engine::Component {
public:
    Event<bool> FocusChanged;
    Event<> Quitting;

private:
    void OnFocus(bool focused) override { FocusChanged(focused); }
    void OnQuit() override { Quitting(); }
};

} // namespace

EngagementTracker::EngagementTracker(Routines::RoutineRunner& runner, SpecialEventLogger& logger)
    : _runner(runner), _logger(logger), _lastReport(ACDT::AntiCheatDateTime::UtcNow()) {
    // The clock is running by now, and the older component hears first: it has caught up before a report reads it.
    Engine::Object& object = Engine::Object::Create("FerrowAnalyticsEngagement");
    object.KeepAcrossScenes();
    ApplicationListener& listener = object.Add<ApplicationListener>();
    listener.FocusChanged += Bind(this, &EngagementTracker::OnFocusChanged);
    listener.Quitting += Bind(this, &EngagementTracker::Report);
}

void EngagementTracker::StartEngagementRoutine() {
    // A second loop would share _lastReport and cut each minute into more and shorter events.
    if (_routine.IsRunning())
        return;
    _routine = EngagementRoutine();
    _runner.StartRoutine(_routine);
}

Routine EngagementTracker::EngagementRoutine() {
    while (true) {
        // Reporting comes before waiting, so the first pass covers only the time since
        // construction.
        Report();
        co_yield RealSeconds(EventWaitTimeSeconds);
    }
}

void EngagementTracker::OnFocusChanged(bool focused) {
    if (focused)
        Report();
    else
        _lastReport = ACDT::AntiCheatDateTime::UtcNow();
}

void EngagementTracker::Report() {
    const DateTime now = ACDT::AntiCheatDateTime::UtcNow();
    // The mark moves even if nothing is sent. After the clock was set back the difference is
    // negative and is skipped, and the next slice counts from the new time.
    const double milliseconds = (now - std::exchange(_lastReport, now)).TotalMilliseconds();
    // A slice counts for 60000 ms at most: a gap of 90 seconds is sent as 60000.
    if (milliseconds > 0)
        _logger.SendEngagement(static_cast<std::int64_t>(std::min(milliseconds, EventWaitTimeSeconds * 1000)));
}

} // namespace FerrowAnalyticsPackage::Internal
