/*
 * Makes a new routine from the factory for each run and hands it to a start function chosen by the
 * constructor, so that both kinds of runner are used alike.
 */
#include "framework/routines/RestartableRoutine.h"

#include "engine/scene/Object.h"
#include "packages/routine_runner/RoutineRunner.h"

namespace KVB {

RestartableRoutine::RestartableRoutine(Routines::RoutineRunner& runner, Factory makeRoutine)
    : _start(Bind(&runner, &Routines::RoutineRunner::StartRoutine)), _makeRoutine(std::move(makeRoutine)) {}

RestartableRoutine::RestartableRoutine(Engine::Component& runner, Factory makeRoutine)
    : _start(Bind(&runner,
                  [&runner](Routine run) {
                      if (runner.Owner().IsActiveInHierarchy())
                          runner.StartRoutine(std::move(run));
                  })),
      _makeRoutine(std::move(makeRoutine)) {}

void RestartableRoutine::StartRoutine(bool restartIfPlaying) {
    if (IsPlaying() && !restartIfPlaying)
        return;
    StopRoutine();
    // Stored before it is started, so that code in its first step already sees it as playing.
    _run = _makeRoutine();
    _start(_run);
}

void RestartableRoutine::StopRoutine() {
    // The member is emptied first, so nothing that happens during Stop finds the old run. Calling
    // this with no run is fine.
    std::exchange(_run, nullptr).Stop();
}

} // namespace KVB
