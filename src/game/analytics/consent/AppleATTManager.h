#pragma once

#include "base/Delegate.h"
#include "engine/routines/Routine.h"

/// Asks for the system's permission to track the player, on a system that has one.
namespace KVB::AppleATTManager {

/// Also where no permission is needed.
bool HasConsent();
bool ShouldAskPermission();
/// With nothing to ask, the callback runs at once.
void RequestConsentIfRequired(const Action& callback);
Routine RequestATTIfRequiredRoutine();

} // namespace KVB::AppleATTManager
