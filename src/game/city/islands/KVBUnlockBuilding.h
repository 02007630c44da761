#pragma once

#include "game/city/buildings/KVBBuilding.h"

/// The quay or helipad whose activation opens another island, and from which a vehicle then travels to and fro.
class KVBUnlockBuilding final : public KVBBuilding {
public:
    static constexpr int TransportPerLevel = 50;

    using KVBBuilding::KVBBuilding;

    ::Island UnlocksIsland() const { return Definition().unlocksIsland; }
    /// The cell whose land has to be bought first. Every site's anchor lies in a block, so that is the one.
    TALMOEngine::GridIndex UnlockTileIndex() const { return Tile().Index(); }

    bool CanUpgrade() const override;
    LocalizedString ReasonWhyCantUpgrade() const override;
    Currencies UpgradeImmediatelyCost() const override { return {Currencies::Gold, InstantGoldCost()}; }
    bool CanSpeedup() const override { return IsUpgrading() && KVBBuilding::CanSpeedup(); }
    bool UseGreyShader() const override { return false; }
    LocalizedString InfoText() const override;
    void ClickHandler(Engine::Object& target) override;

    void OnDeserialized() override;
    void OnUpgradeCompleted(double upgradedTime) override;

private:
    bool IsMissingRoad() const { return ChecksForRoad() && !HasRoad(); }
    /// Tells whether it stands on any block at all.
    bool UnlockBlocksBelow() const;
    void SpawnVehicle() const;
};
