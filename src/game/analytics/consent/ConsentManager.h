#pragma once

#include "engine/routines/Routine.h"

/// Asks at start-up for each consent that is still open: the maker's own, the system's, and that for ads.
namespace KVB::ConsentManager {

Routine RequestConsentRoutine();

} // namespace KVB::ConsentManager
