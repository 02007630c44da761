#pragma once

#include "base/Event.h"
#include "engine/routines/Routine.h"

/// The words that the ad framework shares: what kinds of ads and providers there are, and what a provider does.
namespace KVB {

enum class AdType { Video = 0, Interstitial = 1 };
/// Only the first two have providers. The others name networks that saves and server lists may still mention.
enum class AdProviderType { AdMobInterstitial = 0, AdMobVideo = 1, Vungle = 2, TestVideo = 3 };
enum class AdState { None = 0, Requesting = 1, Available = 2, Showing = 3 };
/// That of the ad network behind a provider.
enum class AdProviderState { None = 0, Initializing = 1, Initialized = 2, Errored = 3 };

/// The end of one shown ad: whether it was seen to its end (for a rewarded video, whether the reward was earned), and
/// whether the player tapped it.
using AdShownDelegate = Delegate<void(bool success, bool clicked)>;

class IAdProvider;
/// Each time a provider updates its ad state, whether or not its readiness changed.
using AdAvailabilityChangedEventHandler = Delegate<void(IAdProvider&)>;

/// Loads and shows the ads of one format from one network.
class IAdProvider {
public:
    virtual ~IAdProvider() = default;

    virtual Event<IAdProvider&>& AvailabilityChangedEvent() = 0;
    /// Fills the queue of loaded ads; whoever calls it runs it to its end.
    virtual Routine StartCaching() = 0;
    virtual void UpdateConsent(bool hasConsent) = 0;
    /// True when an ad started to show; `callback` then runs once, when it ends.
    virtual bool ShowAd(AdShownDelegate callback) = 0;
    virtual bool IsReady() const = 0;
    /// At least one loaded ad waits in the queue.
    virtual bool HasCachedSuccessfully() const = 0;
    virtual KVB::AdType AdType() const = 0;
    virtual KVB::AdProviderType AdProviderType() const = 0;
    virtual KVB::AdProviderState AdProviderState() const = 0;
    virtual KVB::AdState AdState() const = 0;
};

} // namespace KVB
