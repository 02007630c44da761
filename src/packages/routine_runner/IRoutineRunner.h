#pragma once

#include "engine/scene/Component.h"

#include <thread>

namespace Routines {

/// The host that drives a runner's routines.
class IRoutineRunner {
public:
    virtual ~IRoutineRunner() = default;

    virtual bool Destroyed() const = 0;
    /// The thread that made the host, and the only one that may call it.
    std::thread::id ThreadId() const { return _threadId; }
    /// Stops everything and destroys the host.
    virtual void Release() = 0;
    virtual void RunRoutine(const Routine& routine) = 0;
    virtual void CancelRoutine(const Routine& routine) = 0;

private:
    std::thread::id _threadId = std::this_thread::get_id();
};

/// The host on the engine's driver. Its object survives scene switches.
class RoutineRunnerComponent final : public Engine::Component, public IRoutineRunner {
public:
    bool Destroyed() const override { return IsDestroying(); }
    void Release() override;
    void RunRoutine(const Routine& routine) override { StartRoutine(routine); }
    void CancelRoutine(const Routine& routine) override { StopRoutine(routine); }

private:
    void OnCreate() override;
};

/// The host that accepts everything and runs nothing.
class RoutineRunnerStub final : public Tracked, public IRoutineRunner {
public:
    bool Destroyed() const override { return false; }
    void Release() override {}
    void RunRoutine(const Routine& /*routine*/) override {}
    void CancelRoutine(const Routine& /*routine*/) override {}
};

} // namespace Routines
