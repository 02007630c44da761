#pragma once

#include "game/ads/AdTypes.h"
#include "packages/debug_tools/DebugUtility.h"

namespace KVB {
class RoutineRunner;
}

/// Starts the ad network once a run, and passes the player's consent on to the networks that it mediates.
namespace KVB::AdMobManager {

inline constexpr DebugTools::DebugUtility DebugUtility("AdMobManager");

/// Runs the routines that release used ads, on a hidden object of its own that outlasts scenes.
KVB::RoutineRunner& RoutineRunner();
AdProviderState State();

/// Ends when the network has started or failed to. Several may run it at once: the later ones wait for the first. A
/// failed start is final for the run.
Routine InitializeRoutine();
/// Tells every mediation adapter, in turn.
void UpdateConsent(bool hasConsent);
void UpdateRequestConfiguration();

} // namespace KVB::AdMobManager
