/*
 * Lets the host's object outlast scene switches, and ends its routines and the object together
 * when the runner lets go.
 */
#include "packages/routine_runner/IRoutineRunner.h"

#include "base/Log.h"
#include "engine/scene/Object.h"

namespace Routines {

void RoutineRunnerComponent::OnCreate() {
    Owner().KeepAcrossScenes();
}

void RoutineRunnerComponent::Release() {
    if (Destroyed()) {
        Log::Warning("This `RoutineRunnerComponent` has already been destroyed!");
        return;
    }
    StopAllRoutines();
    Owner().Destroy();
}

} // namespace Routines
