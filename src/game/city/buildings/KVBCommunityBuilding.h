/*
 * Declares the building whose contribution to its island depends on a road, and whose upgrades
 * depend on its land being bought.
 */
#pragma once

#include "game/city/buildings/KVBBuilding.h"

/// A building whose happiness counts only while a road leads to it.
class KVBCommunityBuilding final : public KVBBuilding {
public:
    using KVBBuilding::KVBBuilding;

    // One that does not check for roads counts as connected, so its happiness is not held back.
    bool HasRoad() const override { return !ChecksForRoad() || KVBBuilding::HasRoad(); }
    void SetHasRoad(bool hasRoad) override;
    int ContributedHappiness() const override { return HasRoad() ? Happiness() : 0; }
    int UpgradeHappiness(int toLevel) const override;

    Currencies PurchasePrice() const override;
    Currencies UpgradeCost() const override;
    // The land is tested at the building's own index cell.
    bool CanUpgrade() const override { return !IsLandLocked(Tile().Index()) && KVBBuilding::CanUpgrade(); }
    LocalizedString ReasonWhyCantUpgrade() const override;
    std::vector<KVBEnums::BuildingProperty> ShownProperties() const override;
    LocalizedString InfoText() const override;

    void OnDeserialized() override;
};
