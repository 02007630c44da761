// A game building's life. Its prices are in KVBBuildingPrices.cpp, and what it says of itself in KVBBuildingTexts.cpp.

#include "game/city/buildings/KVBBuilding.h"

#include "framework/localization/Localization.h"
#include "game/city/buildings/BuildingMenu.h"
#include "game/city/buildings/Growth.h"
#include "game/city/buildings/UpgradeSign.h"
#include "game/economy/KVBGameState.h"
#include "game/economy/KVBIslandState.h"
#include "game/economy/stats/KVBGameStats.h"
#include "game/interface/buildings/BuildingPopupRequest.h"
#include "game/interface/buildings/WorkPopupRequests.h"
#include "game/interface/overlays/Pling.h"
#include "game/interface/overlays/PlingManager.h"
#include "game/interface/popups/PopupManager.h"
#include "game/progression/tutorial/KVBTutorialManager.h"
#include "game/world/grid/IsometricGrid.h"
#include "game/world/templates/TileTemplates.h"

// Searches the parents on first use and keeps the handle, which is why the field is mutable. The
// building must already stand beneath its island by then.
KVBIslandState& KVBBuilding::IslandState() const {
    if (!_islandState)
        _islandState = Owner().GetInParents<KVBIslandState>();
    return *_islandState;
}

TALMOEngine::PlingManager& KVBBuilding::Plings() const {
    return Owner().Require<TALMOEngine::PlingManager>();
}

TALMOEngine::Currencies KVBBuilding::ConstructionXP() const {
    return TileTemplates::ToCurrencies(Definition().constructionXP);
}

// A cell outside the grid, or a building without a grid, does not count as locked.
bool KVBBuilding::IsLandLocked(TALMOEngine::GridIndex cell) const {
    TALMOEngine::IsometricGrid* grid = Tile().Grid();
    return grid && grid->IsWithinBounds(cell) && !(*grid)[cell].Unlocked();
}

// A demolition that still waits for its turn is not work yet, so it cannot be sped up.
bool KVBBuilding::IsAtWork() const {
    return IsUpgrading() || State() == BuildingState::Constructing || State() == BuildingState::Demolishing;
}

std::int64_t KVBBuilding::GetSecondsLeft() const {
    // Cuts off the fraction and adds one, so 12.3 seconds become 13 and work in its last moments
    // still shows 1 rather than 0.
    const auto roundedUp = [](double seconds) { return static_cast<std::int64_t>(seconds) + 1; };
    if (State() == BuildingState::Constructing)
        return roundedUp(ConstructionTimeLeft());
    if (IsUpgrading())
        return roundedUp(UpgradeTimeLeft());
    // The countdown has not begun, so the whole demolition time is left.
    if (State() == BuildingState::WaitingForDemolishing)
        return DemolishTime();
    return State() == BuildingState::Demolishing ? roundedUp(DemolishTimeLeft()) : 0;
}

// The growth curve yields the total for a level; taking off the present happiness leaves the gain.
// Adding that gain in OnUpgradeCompleted therefore lands on the curve's total.
int KVBBuilding::UpgradeHappiness(int toLevel) const {
    return MaximumLevel() == 0 ? 0 : Growth::AtLevel(BaseHappinessValue(), toLevel, 10) - Happiness();
}

// The island hears only the difference in what this building contributes. A rise from 10 to 12
// reports 2, but a subclass that contributes 0 before and after reports 0, although its own value
// has changed.
void KVBBuilding::SetHappiness(int happiness) {
    const int before = ContributedHappiness();
    HappinessBuilding::SetHappiness(happiness);
    IslandState().AddHappiness(ContributedHappiness() - before);
}

void KVBBuilding::ClickHandler(Engine::Object& target) {
    HappinessBuilding::ClickHandler(target);
    // Has to come first: with an unreadable record IsFreeToUpgrade is false, so offering the
    // activation popup would lead nowhere.
    if (IsRecordUnreadable()) {
        Owner().Require<BuildingMenu>().Toggle();
    } else if (CanActivate() && !IsUpgrading()) {
        PopupManager::Instance()->RequestPopup(BuildingPopupRequest(this, KVBEnums::BuildingPopupContent::Activate));
    } else if (State() == BuildingState::WaitingForDemolishing || State() == BuildingState::Demolishing) {
        PopupManager::Instance()->RequestPopup(BuildDemolishPopupRequest(KVBEnums::BuildDemolishTabs::Demolish));
    } else {
        Owner().Require<BuildingMenu>().Toggle();
    }
}

void KVBBuilding::OnDeserialized() {
    HappinessBuilding::OnDeserialized();
    if (UseGreyShader())
        Tile().SetGreyscale(true);
    UpdateUpgradeSign();
}

void KVBBuilding::OnGridTileHiddenChanged() {
    HappinessBuilding::OnGridTileHiddenChanged();
    UpdateUpgradeSign();
}

void KVBBuilding::OnConstructionStarted() {
    // Before the progress bar takes the time.
    if (const KVBTutorialManager* tutorial = KVBTutorialManager::InstanceIfAvailable())
        tutorial->OverrideBuildingConstructionTime(*this);
    HappinessBuilding::OnConstructionStarted();
    // For a building that needs activation, XP waits until OnUpgradeStarted, and the construction
    // is left out of the statistics below.
    if (Activatable())
        return;
    EarnConstructionXP();
    // Single-cell buildings earn XP but do not count as buildings built.
    if (Tile().Size() == TALMOEngine::GridSize{1, 1})
        return;
    KVBGameStats::Instance()->AddGlobalBuildingsBuilt(1);
    // Asks for the initial price, not PurchasePrice(), so a cash building whose next copy has come
    // to cost gold is not counted as a gold building.
    if (InitialPurchasePrice().ContainsPositive(Currencies::Gold))
        KVBGameStats::Instance()->AddGoldBuilding();
}

void KVBBuilding::OnConstructionCompleted() {
    HappinessBuilding::OnConstructionCompleted();
    UpdateUpgradeSign();
}

void KVBBuilding::OnUpgradeStarted() {
    // Activation runs as an upgrade, and this is where it earns the XP that OnConstructionStarted
    // held back.
    if (CanActivate())
        EarnConstructionXP();
    HappinessBuilding::OnUpgradeStarted();
    UpdateUpgradeSign();
}

void KVBBuilding::OnUpgradeCompleted(double upgradedTime) {
    // Runs first, so that the happiness is already updated when the statistics and the sign
    // follow.
    HappinessBuilding::OnUpgradeCompleted(upgradedTime);
    const Handle<KVBGameStats> stats = KVBGameStats::Instance();
    if (CurrentLevel() == 10)
        stats->AddNumberOfLevel10Upgrades(1);
    if (IsFullyUpgraded())
        stats->AddToCurrentIsland(KVBIslandStats::MaxLevelBuildingsKey, 1);
    // Arriving at displayed level 0 means that this was the activation: it settles the grey look
    // and is not counted among the upgrades.
    if (DisplayLevel() == 0)
        Tile().SetGreyscale(UseGreyShader());
    else
        stats->AddNumberOfUpgrades(1);
    UpdateUpgradeSign();
}

// Without XP to give, or once the player has reached the maximum level, neither the currency nor
// the pling appears.
void KVBBuilding::EarnConstructionXP() {
    const Handle<KVBGameState> state = KVBGameState::Instance();
    if (Definition().constructionXP.xp <= 0 || state->ReachedMaxLevel())
        return;
    state->EarnCurrencies(ConstructionXP(), this);
    Plings()
        .Show(KVBEnums::PlingType::Xp, {}, KVBEnums::Clip::CollectXP)
        .Show(Localization::Integer(Definition().constructionXP.xp));
}

void KVBBuilding::UpdateUpgradeSign() const {
    Owner().Require<UpgradeSign>().Refresh();
}
