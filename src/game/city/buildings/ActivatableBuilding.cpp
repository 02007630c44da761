/*
 * Keeps the activate icon in step with the building's state, by checking it again after loading
 * and whenever an upgrade starts or completes.
 */
#include "game/city/buildings/ActivatableBuilding.h"

#include "game/world/icons/GridTileIconManager.h"
#include "game/world/templates/TileTemplates.h"

namespace TALMOEngine {

Currencies ActivatableBuilding::ActivationCost() const {
    return TileTemplates::ToCurrencies(Definition().activationCost);
}

void ActivatableBuilding::OnDeserialized() {
    UpgradableBuilding::OnDeserialized();
    UpdateActivateIcon();
}

void ActivatableBuilding::OnUpgradeStarted() {
    UpgradableBuilding::OnUpgradeStarted();
    UpdateActivateIcon();
}

void ActivatableBuilding::OnUpgradeCompleted(double upgradedTime) {
    UpgradableBuilding::OnUpgradeCompleted(upgradedTime);
    UpdateActivateIcon();
}

void ActivatableBuilding::UpdateLevelIcon() {
    // Before activation the level is 0, for which DisplayLevel would give -1.
    if (Activated())
        UpgradableBuilding::UpdateLevelIcon();
}

void ActivatableBuilding::UpdateActivateIcon() {
    // Activation runs as an upgrade, so the icon has to go when that starts, even though level 1
    // is not reached yet.
    if (Activated() || IsUpgrading())
        Icons().RemoveIcon(KVBEnums::GridTileIconType::Activate);
    else
        Icons().SetButtonIcon(KVBEnums::GridTileIconType::Activate, ClickAction());
}

} // namespace TALMOEngine
