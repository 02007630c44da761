#pragma once

#include "engine/scene/Component.h"

namespace KVB {

/// Registers the engine's scheduler as the `IScheduler`, unless there is one.
void EnsureEngineScheduler();

/// Registers the services that are there from the welcome screen on. It hosts their routines, so it is made once and
/// survives scene switches.
class KVBLoadingScreenServiceLocatorRegisterer final : public Engine::Component {
private:
    void OnStart() override;
};

/// Registers the services of the city, at its first load.
class KVBGameServiceLocatorRegisterer final : public Engine::Component {
private:
    void OnStart() override;
};

} // namespace KVB
