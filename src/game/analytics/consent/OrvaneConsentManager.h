#pragma once

#include "engine/routines/Routine.h"

/// Carries the answer to the maker's consent dialog to the consent service and the analytics library.
namespace KVB::OrvaneConsentManager {

bool HasConsent();
/// Shows the dialog, and tells whether that could be done.
bool RequestConsent();
/// Unless the player has accepted, shows the dialog and waits for any answer.
Routine RequestConsentRoutine();
void TrySendDataToServer();

} // namespace KVB::OrvaneConsentManager
