/*
 * Makes a building's happiness count towards its island only while a road leads to it. Its own
 * happiness stays as it is when the road comes or goes; SetHasRoad passes the change in
 * contribution to the island, just as KVBBuilding::SetHappiness does for a change in value. Locked
 * land blocks upgrades, and prices take the server's factors for community buildings.
 */
#include "game/city/buildings/KVBCommunityBuilding.h"

#include "game/city/buildings/InfoLines.h"
#include "game/economy/KVBIslandState.h"
#include "game/online/KVBWebService.h"

void KVBCommunityBuilding::SetHasRoad(bool hasRoad) {
    // Read before the road changes: at happiness 12, losing the road reports 0 - 12 = -12.
    const int before = ContributedHappiness();
    KVBBuilding::SetHasRoad(hasRoad);
    IslandState().AddHappiness(ContributedHappiness() - before);
}

int KVBCommunityBuilding::UpgradeHappiness(int toLevel) const {
    // Activation is level 1 and brings the base value. Later levels are shifted down by one, so
    // level 3 of an activatable building grows like level 2 of another.
    if (CanActivate() && toLevel == 1)
        return BaseHappinessValue();
    return KVBBuilding::UpgradeHappiness(Activatable() ? toLevel - 1 : toLevel);
}

TALMOEngine::Currencies KVBCommunityBuilding::PurchasePrice() const {
    const Multipliers& factors = KVBWebService::Instance()->Multipliers();
    return PurchasePriceTimes(factors.CommunityBuildingCostCashMultiplier, factors.CommunityBuildingCostGoldMultiplier);
}

TALMOEngine::Currencies KVBCommunityBuilding::UpgradeCost() const {
    return UpgradeCostBy(
        {100, 35, 44, 55, 69, 86, 108, 135, 169, 211, 264, 317, 380, 456, 547, 656, 787, 944, 1133, 1360, 1632});
}

LocalizedString KVBCommunityBuilding::ReasonWhyCantUpgrade() const {
    return IsLandLocked(Tile().Index()) ? StepsToComplete("buy_expansion_first") : KVBBuilding::ReasonWhyCantUpgrade();
}

std::vector<KVBEnums::BuildingProperty> KVBCommunityBuilding::ShownProperties() const {
    std::vector<KVBEnums::BuildingProperty> properties = KVBBuilding::ShownProperties();
    properties.push_back(KVBEnums::BuildingProperty::Happiness);
    return properties;
}

LocalizedString KVBCommunityBuilding::InfoText() const {
    using namespace InfoLines;
    if (IsUpgrading())
        return KVBBuilding::InfoText();
    if (CanActivate() || State() == BuildingState::Preview)
        return Lines({KVBBuilding::InfoText(), Counting("happiness_points", BaseHappinessValue())});
    if (State() != BuildingState::Normal)
        return KVBBuilding::InfoText();
    if (LacksRoad())
        return Localization::Key("building_needs_road");
    return Lines({Counting("happiness_points", Happiness()),
                  LevelText("building_upgrade_option_happiness", UpgradeHappiness(CurrentLevel() + 1))});
}

void KVBCommunityBuilding::OnDeserialized() {
    KVBBuilding::OnDeserialized();
    // The road is checked afresh after loading, but only for a building in its normal state.
    if (State() == BuildingState::Normal)
        SetHasRoad(!LacksRoad());
}
