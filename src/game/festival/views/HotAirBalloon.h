#pragma once

#include "base/Delegate.h"
#include "base/Event.h"
#include "engine/scene/Template.h"

namespace KVB {
class CurrencyAnimationSource;
}
namespace TALMOEngine {
class Clickable;
}

/// The festival's hot-air balloon, drifting over the island until the player taps it; what it pays flies from it.
class HotAirBalloon final : public Engine::Component {
public:
    using ClaimReward = Delegate<void(HotAirBalloon&)>;

    /// A balloon that bobs gently where it is put.
    static Engine::Template MakeTemplate();
    /// Readies an instance of the template: a tap runs `tap`, once, and what it pays flies from the basket.
    static void Ready(Engine::Object& balloon, Action tap, const Tracked* earnSource);

    HotAirBalloon(TALMOEngine::Clickable& clickable, KVB::CurrencyAnimationSource& animationSource);

    /// `earnSource` is what the reward is earned from.
    void Init(ClaimReward claimReward, const Tracked* earnSource);

private:
    void OnDestroy() override;
    /// Claims it once at most.
    void OnClicked();

    Handle<TALMOEngine::Clickable> _clickable;
    Handle<KVB::CurrencyAnimationSource> _animationSource;
    ClaimReward _claimReward;
    Subscription _clicks;
};
