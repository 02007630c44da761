#pragma once

#include "engine/routines/Routine.h"

namespace Engine {
class Component;
}

namespace TALMO::Scheduling {

/// A wait that can be put into the terms of either driver of routines.
class IYieldStatement {
public:
    virtual ~IYieldStatement() = default;

    /// For the engine's driver. `runner` is where nested routines are started.
    virtual Engine::Yielded EngineYieldable(Engine::Component* runner = nullptr) const = 0;
    /// For the game clock's driver.
    virtual Engine::Yielded TALMOYieldable() const = 0;
};

using YieldStatementPtr = std::shared_ptr<const IYieldStatement>;

/// What to yield for a statement that is held by pointer, such as an `IRoutine`.
inline Engine::Yielded YieldOf(YieldStatementPtr statement) {
    return statement ? Engine::Yielded::Value(std::move(statement)) : Engine::Yielded();
}

/// A routine that an `IScheduler` has started. It runs on whether or not this is kept.
class IRoutine : public IYieldStatement {
public:
    virtual void Stop() = 0;
    virtual bool IsRunning() const = 0;
};

/// Runs routines for services that should not care which driver is behind it. Such routines yield `CoYield`s.
class IScheduler {
public:
    virtual ~IScheduler() = default;

    /// Runs the first step at once. Null when there is nothing to run it on.
    virtual std::shared_ptr<IRoutine> StartRoutine(Routine routine) = 0;
};

} // namespace TALMO::Scheduling
