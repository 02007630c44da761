#pragma once

#include "base/Delegate.h"
#include "engine/scene/Component.h"

/// Calls an action later, from a routine on a component. The action is its own key: invoking one that is pending
/// replaces that invocation, with a warning. Times are in scaled seconds unless `realtime` is set.
namespace KVB::Extensions::ActionInvoker {

/// The invocation is over by the time the action runs, so the action may invoke itself again.
void Invoke(Engine::Component& behaviour, const Action& action, float time, bool realtime = false);
void InvokeNextFrame(Engine::Component& behaviour, const Action& action);
void InvokeRepeating(Engine::Component& behaviour, const Action& action, float time, float repeatRate,
                     bool realtime = false);

/// These two find the invocation whichever component runs it.
bool IsInvoking(const Engine::Component& behaviour, const Action& action);
void CancelInvoke(const Engine::Component& behaviour, const Action& action);

} // namespace KVB::Extensions::ActionInvoker
