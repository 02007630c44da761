/*
 * Fills the service locator in two stages. The welcome screen's component registers the messenger
 * and the rating manager, and the city's component later builds the event flagging from them. The
 * engine scheduler can also be registered ahead of both, which is why that step checks first.
 */
#include "game/shell/startup/ServiceRegisterers.h"

#include "framework/events/Messenger.h"
#include "framework/scheduling/EngineScheduler.h"
#include "framework/scheduling/Scheduler.h"
#include "framework/services/ServiceLocator.h"
#include "game/social/rating/InterestingEventFlagging.h"
#include "game/social/rating/RatingRequestManager.h"

namespace KVB {

using namespace TALMO::Core;
using namespace TALMO::Scheduling;

void EnsureEngineScheduler() {
    if (!ServiceLocator::WasRegistered<IScheduler>())
        ServiceLocator::RegistorServiceObject<IScheduler>(std::make_shared<EngineScheduler>());
}

void KVBLoadingScreenServiceLocatorRegisterer::OnStart() {
    ServiceLocator::RegistorServiceObject<Messenger>(std::make_shared<Messenger>());
    ServiceLocator::RegistorServiceObject<TALMOEngine::IRatingRequestManager>(
        std::make_shared<KVBRatingRequestManager>(this));
    EnsureEngineScheduler();
}

void KVBGameServiceLocatorRegisterer::OnStart() {
    // The flagging is registered last, so finding it means that an earlier load completed this
    // stage.
    if (ServiceLocator::WasRegistered<KVBInterestingEventFlagging>())
        return;
    if (!ServiceLocator::WasRegistered<Scheduler>())
        ServiceLocator::RegistorServiceObject<Scheduler>(Scheduler::Instance());
    // A game scene made without the welcome screen, as for a test, asks nobody for a rating.
    if (!ServiceLocator::WasRegistered<Messenger>() ||
        !ServiceLocator::WasRegistered<TALMOEngine::IRatingRequestManager>())
        return;
    // The results of `Find` are dereferenced at once, so the two checks above have to come first.
    ServiceLocator::RegistorServiceObject<KVBInterestingEventFlagging>(
        std::make_shared<KVBInterestingEventFlagging>(*ServiceLocator::Find<Messenger>(), *Scheduler::Instance(),
                                                      *ServiceLocator::Find<TALMOEngine::IRatingRequestManager>()));
}

} // namespace KVB
