#pragma once

#include "base/Errors.h"
#include "engine/routines/Waits.h"
#include "engine/scene/Component.h"

/// Throws ten seconds after it starts, for trying out the error reporting.
class CrashOnPurpose final : public Engine::Component {
public:
    static void Crash() { throw NullReferenceError("Crashed on purpose."); }

private:
    void OnStart() override { StartRoutine(CrashLater()); }

    static Routine CrashLater() {
        co_yield Seconds(10);
        Crash();
    }
};
