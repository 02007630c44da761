/*
 * Checks on each balance change whether the building's next upgrade is due, and shows or hides an
 * arrow child that is made the first time it is needed.
 */
#include "game/city/buildings/UpgradeSign.h"

#include "engine/resources/Resources.h"
#include "game/city/buildings/KVBBuilding.h"
#include "game/economy/KVBGameState.h"

using TALMOEngine::Currencies;

UpgradeSign::UpgradeSign(KVBBuilding& building) : _building(building) {}

void UpgradeSign::OnCreate() {
    KVBGameState::Instance()->BalanceValueChangedEvent += Bind(this, &UpgradeSign::Refresh);
}

bool UpgradeSign::IsDue() const {
    const Handle<KVBGameState> state = KVBGameState::Instance();
    // Only the Cash part of the cost is compared, and an exact match is enough: a cost of 500 with
    // a balance of 500 passes.
    return state->Level() >= MinUpgradeSignLevel && _building->Activated() && _building->IsReadyToUpgrade() &&
           !_building->Tile().Hidden() &&
           _building->UpgradeCost().GetValue(Currencies::Cash) <= state->Balance().GetValue(Currencies::Cash);
}

void UpgradeSign::Refresh() {
    const bool isDue = IsDue();
    if (isDue && !_sign) {
        _sign = Owner()
                    .AddChild("UpgradeSign")
                    .Add<Engine::SpriteRenderer>(Engine::Resources::GetSprite("markers/upgrade_arrow"));
        _sign->Owner().SetLocalScale({0.55f, 0.55f});
        _building->Tile().DidUpdateTransformEvent += Bind(this, &UpgradeSign::FollowTile);
        // The event tells of later changes only, so the order is set once by hand here.
        FollowTile();
    }
    if (_sign)
        _sign->Owner().SetActive(isDue);
}

void UpgradeSign::FollowTile() const {
    _sign->SetSortingOrder(_building->Tile().SortingOrder() + 1);
}
