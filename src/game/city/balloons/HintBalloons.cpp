/*
 * Decides when a hint balloon may appear, and what follows once it is collected. A shortage is the
 * gap between two figures of the island's state, and its balloon leads to a shop tab; an upgrade
 * hint starts from a random home at level 0 and leads to that home's upgrade popup. Neither
 * balloon opens its target directly: both hand it to Advise as the follow-up of the advisor's
 * popup.
 */
#include "game/city/balloons/HintBalloons.h"

#include "framework/localization/Localization.h"
#include "game/city/buildings/KVBResidentialBuilding.h"
#include "game/economy/KVBIslandState.h"
#include "game/interface/buildings/BuildingPopupRequest.h"
#include "game/interface/popups/GenericPopupRequest.h"
#include "game/interface/popups/PopupManager.h"
#include "game/world/IsometricIsland.h"
#include "game/world/input/IslandInput.h"
#include "packages/query/RandomSelection.h"

using KVBEnums::ShopMenuTabs;
using KVBEnums::SpeechBalloonType;
using KVBEnums::UISpriteType;
using TALMOEngine::IsometricIsland;

namespace {

void Advise(const char* bodyKey, Engine::Sprite icon, Action follow) {
    using Localization::Key;
    PopupManager::Instance()->RequestPopup(GenericPopupRequest(Key("city_advisor"), Key(bodyKey), Key("ok"),
                                                               Key("perhaps_later"), std::move(icon), std::move(follow),
                                                               {}, {}, true, false));
}

// Called from the advice popup's action, some time after the balloon was collected, so it checks
// for an island again. Without one, or without a popup icon, nothing happens.
void ShowUpgradeOf(KVBResidentialBuilding& building) {
    const IsometricIsland* island = IsometricIsland::Current();
    if (!island || !building.PopupIconSprite())
        return;
    island->Input()->CenterViewOn(building.Owner(), true);
    PopupManager::Instance()->RequestPopup(BuildingPopupRequest(building, KVBEnums::BuildingPopupContent::Upgrade));
}

} // namespace

// Demand comes before supply in each entry. Here housing of 30 against happiness of 25 is a gap of
// 5.
const Shortage Shortage::Community{SpeechBalloonType::Community, &KVBIslandState::Housing,
                                   &KVBIslandState::Happiness,   "feedback_build_community_buildings",
                                   UISpriteType::HappinessIcon,  ShopMenuTabs::Community};
// Housing is the supply here but the demand above, so raising it narrows this gap and widens the
// other.
const Shortage Shortage::Residential{SpeechBalloonType::Residential, &KVBIslandState::Jobs,
                                     &KVBIslandState::Housing,       "feedback_build_residential_buildings",
                                     UISpriteType::CitizensIcon,     ShopMenuTabs::Residential};
const Shortage Shortage::Unemployed{SpeechBalloonType::Unemployed, &KVBIslandState::Population,
                                    &KVBIslandState::Jobs,         "feedback_build_commercial_buildings",
                                    UISpriteType::JobsIcon,        ShopMenuTabs::Commercial};

void ShortageBalloon::Collect() {
    Balloon::Collect();
    // The tab is copied into the action, which therefore does not depend on the balloon still
    // existing.
    Advise(_shortage.bodyKey, UISpriteAssetCollection::Instance()->GetAsset(_shortage.icon),
           [tab = _shortage.tab] { PopupManager::Instance()->RequestPopup(ShopPopupRequest(tab)); });
}

bool ShortageBalloonFactory::CanProduce() {
    const IsometricIsland* island = IsometricIsland::Current();
    if (!BalloonFactory::CanProduce() || !island)
        return false;
    KVBIslandState& state = island->IslandState();
    // The gap must exceed Tolerance: a demand of 20 against a supply of 16 leaves 4 and no
    // balloon, while 15 leaves 5 and allows one.
    return (state.*_shortage.demand)() - (state.*_shortage.supply)() > Tolerance;
}

UpgradeBalloon::UpgradeBalloon(KVBResidentialBuilding& buildingToUpgrade)
    : Balloon(SpeechBalloonType::Upgrade), _buildingToUpgrade(buildingToUpgrade) {
    // The handler calls shared_from_this, which needs a shared_ptr that owns the balloon; the
    // factory's make_shared provides it.
    buildingToUpgrade.DestroyedEvent += Bind(this, &UpgradeBalloon::OnBuildingDestroyed);
}

void UpgradeBalloon::Collect() {
    Balloon::Collect();
    // If the home is gone, the balloon still counts as collected, but no advice follows.
    if (KVBResidentialBuilding* building = _buildingToUpgrade.Get())
        Advise("feedback_upgrade_home", building->PopupIconSprite(),
               Bind(building, [building] { ShowUpgradeOf(*building); }));
}

bool UpgradeBalloonFactory::CanProduce() {
    if (!BalloonFactory::CanProduce() || !IsometricIsland::Current())
        return false;
    std::vector<KVBResidentialBuilding*> homes = Engine::FindAll<KVBResidentialBuilding>();
    // The shuffle makes the choice random among the homes that qualify, instead of favouring those
    // found first.
    _residentialBuildingToUpgrade = OrvaneLinq::Find(OrvaneLinq::ShuffleNonAlloc(homes), [](const auto* home) {
        return home->IsFreeToUpgrade() && home->CurrentLevel() == 0;
    });
    return static_cast<bool>(_residentialBuildingToUpgrade);
}

// Dereferences the home that CanProduce chose, without a check, so it must follow a CanProduce
// that returned true.
std::shared_ptr<Balloon> UpgradeBalloonFactory::CreateBalloonInstance() {
    return std::make_shared<UpgradeBalloon>(*_residentialBuildingToUpgrade);
}
