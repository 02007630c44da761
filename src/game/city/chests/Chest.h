#pragma once

#include "base/Decimal.h"
#include "game/world/grid/GridTile.h"

namespace KVB {
class AnimatedSprite;
class CurrencyAnimationSource;
} // namespace KVB
namespace TALMOEngine {
class Clickable;
class PlingManager;
} // namespace TALMOEngine
namespace Tweening {
class Tweener;
}

/// Base of the chests of gold: it falls onto the island, waits for a tap, pays, and leaves.
class Chest : public Engine::Component, public TALMOEngine::IGridTileListener {
public:
    /// Each look is an object of its own, inactive until its turn comes. `AddChestParts` makes them.
    struct Parts {
        Handle<TALMOEngine::PlingManager> plingManager;
        Handle<KVB::CurrencyAnimationSource> currencyAnimationSource;
        Handle<TALMOEngine::Clickable> clickable;
        /// They are drawn just above `rendererOrderToCopy`.
        std::vector<Handle<Engine::Renderer>> chestRenderers;
        Handle<Engine::Renderer> rendererOrderToCopy;
        Handle<Tweening::Tweener> enterTweener;
        Handle<KVB::AnimatedSprite> enterAnimatedSprite;
        Handle<Engine::Object> idleObjectLand;
        Handle<Engine::Object> idleObjectWater;
        Handle<KVB::AnimatedSprite> openAnimatedSprite;
        Handle<KVB::AnimatedSprite> closeAnimatedSprite;
        Handle<KVB::AnimatedSprite> exitAnimatedSprite;
        Handle<Engine::Object> coinParticles;
        Handle<Tweening::Tweener> exitTweener;
    };

    explicit Chest(Parts parts) : _parts(std::move(parts)) {}

    /// Fills it with gold; until then it takes no taps.
    void Init(Decimal reward);
    virtual void Collect();
    virtual bool IsOnWater() const { return false; }

    void OnGridTileStatusChanged(TALMOEngine::GridTile::Status oldStatus) override;

protected:
    void OnCreate() override;
    /// It is out of sight, and may be destroyed.
    virtual void AnimationEnd() = 0;

    Decimal Reward() const { return _reward; }
    void ObtainReward();

private:
    void OnClick();
    void SetIdleState(bool active);
    Routine EnterAnimation();
    Routine OpenAnimation();

    Parts _parts;
    Decimal _reward;
    Routine _enterAnimationRoutine;
};
