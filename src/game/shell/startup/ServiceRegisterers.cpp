#include "game/shell/startup/ServiceRegisterers.h"

#include "framework/events/Messenger.h"
#include "framework/scheduling/EngineScheduler.h"
#include "framework/scheduling/Scheduler.h"
#include "framework/services/ServiceLocator.h"

namespace KVB {

using namespace TALMO::Core;
using namespace TALMO::Scheduling;

void EnsureEngineScheduler() {
    if (!ServiceLocator::WasRegistered<IScheduler>())
        ServiceLocator::RegistorServiceObject<IScheduler>(std::make_shared<EngineScheduler>());
}

void KVBLoadingScreenServiceLocatorRegisterer::OnStart() {
    ServiceLocator::RegistorServiceObject<Messenger>(std::make_shared<Messenger>());
    // TODO(social): register a KVBRatingRequestManager, hosted by this component, as the IRatingRequestManager
    EnsureEngineScheduler();
}

void KVBGameServiceLocatorRegisterer::OnStart() {
    // TODO(social): ask for KVBInterestingEventFlagging instead, and register one after the scheduler
    if (ServiceLocator::WasRegistered<Scheduler>())
        return;
    ServiceLocator::RegistorServiceObject<Scheduler>(Scheduler::Instance());
}

} // namespace KVB
