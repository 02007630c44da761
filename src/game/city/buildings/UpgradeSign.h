#pragma once

#include "engine/render/SpriteRenderer.h"

class KVBBuilding;

/// The sign at the foot of a building whose next upgrade the player can afford.
class UpgradeSign final : public Engine::Component {
public:
    /// Beginners have enough to look at.
    static constexpr int MinUpgradeSignLevel = 10;

    explicit UpgradeSign(KVBBuilding& building);

    void Refresh();

private:
    void OnCreate() override;
    bool IsDue() const;
    void FollowTile() const;

    Handle<KVBBuilding> _building;
    Handle<Engine::SpriteRenderer> _sign;
};
