/*
 * Runs one routine at a time on the game clock's scheduler, and reports what time it waits for.
 */
#include "game/city/buildings/GameRoutine.h"

#include "framework/scheduling/Scheduler.h"
#include "framework/time/Timing.h"

using TALMO::Scheduling::Scheduler;

void GameRoutine::Start(Routine routine, Handle<Engine::Object> owner) {
    // Stopped first, since Hold would overwrite the handle needed to stop it. Without a scheduler
    // the place then stays empty.
    Stop();
    if (const Handle<Scheduler> scheduler = Scheduler::Instance())
        scheduler->StartRoutine(Hold(std::move(routine)), owner);
}

void GameRoutine::Stop() {
    // Emptied before the scheduler is called, so the place is already free while the routine
    // stops.
    const Routine routine = std::exchange(_routine, nullptr);
    if (Scheduler* scheduler = Scheduler::InstanceIfAvailable(); scheduler && !routine.IsFinished())
        scheduler->StopRoutine(routine);
}

std::optional<double> GameRoutine::WakeTime() const {
    // Gives no time if the routine's current yield is something other than a time.
    const double* time = _routine ? _routine.Current().AsTime() : nullptr;
    return time ? std::optional(*time) : std::nullopt;
}

double GameRoutine::After(double seconds) {
    return TALMO::Scheduling::Timing::GameTime() + seconds;
}
