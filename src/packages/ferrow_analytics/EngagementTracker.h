#pragma once

#include "base/time/DateTime.h"
#include "packages/routine_runner/RoutineRunner.h"

namespace FerrowAnalyticsPackage::Internal {

class SpecialEventLogger;

/// Reports the time spent in the game: every minute, on regaining focus and on quitting.
class EngagementTracker : public Tracked {
public:
    static constexpr double EventWaitTimeSeconds = 60;

    EngagementTracker(Routines::RoutineRunner& runner, SpecialEventLogger& logger);

    void StartEngagementRoutine();

private:
    Routine EngagementRoutine();
    void OnFocusChanged(bool focused);
    void Report();

    Routines::RoutineRunner& _runner;
    SpecialEventLogger& _logger;
    DateTime _lastReport;
    Routine _routine;
};

} // namespace FerrowAnalyticsPackage::Internal
