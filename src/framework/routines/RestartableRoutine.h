#pragma once

#include "base/Delegate.h"
#include "engine/scene/Component.h"

namespace Routines {
class RoutineRunner;
}

namespace KVB {

/// Starts a fresh run of a routine on demand, and never has two going at once.
class RestartableRoutine {
public:
    using Factory = Delegate<Routine()>;

    RestartableRoutine(Routines::RoutineRunner& runner, Factory makeRoutine);
    /// While the component's object is inactive nothing starts, though the run counts as playing until it is stopped.
    RestartableRoutine(Engine::Component& runner, Factory makeRoutine);

    bool IsPlaying() const { return !_run.IsFinished(); }
    void StartRoutine(bool restartIfPlaying);
    void StopRoutine();
    void Release() { StopRoutine(); }

private:
    Delegate<void(Routine)> _start;
    Factory _makeRoutine;
    Routine _run;
};

} // namespace KVB
