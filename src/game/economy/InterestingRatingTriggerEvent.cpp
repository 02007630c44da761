/*
 * Passes the player's good moment on to the registered messenger; when there is none, the event is
 * silently dropped.
 */
#include "game/economy/InterestingRatingTriggerEvent.h"

#include "framework/events/Messenger.h"
#include "framework/services/ServiceLocator.h"

void TALMOEngine::InterestingRatingTriggerEvent::Send(KVBInterestingRatingTriggerEventType type) {
    if (auto* messenger = TALMO::Core::ServiceLocator::Find<TALMO::Core::Messenger>())
        messenger->Invoke(InterestingRatingTriggerEvent{type});
}
