#pragma once

#include "game/city/chests/Chest.h"

namespace TALMOEngine {
class Timer;
}

/// The chest beside a sign. Once its block is bought it pays: when tapped, by itself, or when the player leaves.
class KVBBuySignChest final : public Chest {
public:
    using Chest::Chest;

    void Activate(bool isOnWater);
    /// The gold must have been added to the game state's unprocessed chest gold.
    void Init(Decimal reward);

    void Collect() override;
    bool IsOnWater() const override { return _isOnWater; }

private:
    void AnimationEnd() override { Owner().Destroy(); }
    void OnDestroy() override;

    /// Tells whether the gold was still due, and can now be paid.
    bool TakeOffTheBooks();

    /// Set while the gold is due.
    std::shared_ptr<TALMOEngine::Timer> _automaticCollectTimer;
    bool _isOnWater = false;
};
