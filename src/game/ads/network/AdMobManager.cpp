/*
 * Holds the start-up state of the ad network, which goes from None to Initializing and then to
 * Initialized or Errored. The first InitializeRoutine does the work and the others wait on that
 * state. Consent is handed to each adapter in turn.
 */
#include "game/ads/network/AdMobManager.h"

#include "base/Errors.h"
#include "engine/routines/Waits.h"
#include "framework/routines/RoutineRunner.h"
#include "game/ads/network/AdMobAdapters.h"
#include "platform/Services.h"
#include "platform/services/AdNetwork.h"

#include <atomic>

namespace KVB::AdMobManager {
namespace {

AdProviderState& TheState() {
    static AdProviderState state = AdProviderState::None;
    return state;
}

bool IsInitializing() {
    return TheState() == AdProviderState::Initializing;
}

} // namespace

KVB::RoutineRunner& RoutineRunner() {
    static Immortal<std::unique_ptr<KVB::RoutineRunner>> runner;
    if (!*runner)
        *runner = std::make_unique<KVB::RoutineRunner>("AdMobManager");
    return **runner;
}

AdProviderState State() {
    return TheState();
}

Routine InitializeRoutine() {
    if (TheState() == AdProviderState::None) {
        // Set before the first yield, so that a second caller waits instead of starting the
        // network again.
        TheState() = AdProviderState::Initializing;
        // The network may answer on another thread.
        const auto done = std::make_shared<std::atomic<bool>>(false);
        try {
            // The callback owns a share of the flag, so a late answer can still write to it when
            // this routine is gone.
            Platform::Get<Platform::AdNetwork>().Initialize([done] { *done = true; });
        } catch (const std::exception& error) {
            DebugUtility.LogError(fmt::format("Initialization error:\n{}", Describe(error)));
            TheState() = AdProviderState::Errored;
            co_return;
        }
        while (!*done)
            co_yield Engine::NextFrame;
        // Comes before Initialized, so waiting callers begin to load with the configuration set.
        UpdateRequestConfiguration();
        TheState() = AdProviderState::Initialized;
    }
    // Returns at once after a finished or failed start.
    while (IsInitializing())
        co_yield Engine::NextFrame;
}

void UpdateConsent(bool hasConsent) {
    for (const IAdMobAdapter* adapter : AdMobAdapters::Adapters())
        adapter->UpdateConsent(hasConsent);
}

void UpdateRequestConfiguration() {
    Platform::Get<Platform::AdNetwork>().SetRequestConfiguration();
}

} // namespace KVB::AdMobManager
