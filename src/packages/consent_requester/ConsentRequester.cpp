/*
 * Owns the one consent requester of the process and passes the dialog's answer on to listeners.
 * The answer arrives as text in the callback, becomes a bool, and is handed to a runner that
 * raises the event on the main thread.
 */
#include "packages/consent_requester/ConsentRequester.h"

#include "base/Immortal.h"
#include "packages/consent_requester/Requesters.h"
#include "packages/routine_runner/RoutineRunner.h"

namespace Orvane::Consent {
namespace {

struct State {
    std::unique_ptr<Routines::RoutineRunner> runner =
        Routines::RoutineRunner::CreateRuntime("ConsentRequester_Receiver");
    Internal::AndroidConsentRequester requester;
};

State& TheState() {
    static Immortal<State> state;
    return *state;
}

} // namespace

IConsentRequester& ConsentRequester::Instance() {
    return TheState().requester;
}

Event<bool>& ConsentRequester::ConsentReceivedEvent() {
    static Immortal<Event<bool>> event;
    return *event;
}

void Internal::ConsentRequestCallback(const std::string& message) {
    // Only the exact text "true" counts as acceptance. It is compared at once, so the queued call
    // needs no copy of the message.
    TheState().runner->InvokeOnMainThread(
        [success = message == "true"] { ConsentRequester::ConsentReceivedEvent()(success); });
}

} // namespace Orvane::Consent
