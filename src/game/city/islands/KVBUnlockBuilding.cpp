/*
 * Runs the building whose upgrade opens another island. Upgrading needs unlocked land and a road,
 * and completing the first level marks the island and the connection to it as unlocked in the game
 * state. Loading works the other way round: if the island is already open there, the land below is
 * unlocked and the building is brought up to match. An activated building gets a vehicle on its
 * route.
 */
#include "game/city/islands/KVBUnlockBuilding.h"

#include "framework/localization/Localization.h"
#include "game/city/expansions/KVBExpansions.h"
#include "game/city/islands/Calvoria.h"
#include "game/city/islands/IslandExtensions.h"
#include "game/city/islands/SiteRoute.h"
#include "game/economy/KVBGameState.h"
#include "game/economy/KVBIslandState.h"
#include "game/interface/buildings/UnlockBuildingPopupRequest.h"
#include "game/interface/popups/GenericPopupRequest.h"
#include "game/interface/popups/PopupManager.h"

using Localization::Key;

bool KVBUnlockBuilding::CanUpgrade() const {
    return !IsLandLocked(UnlockTileIndex()) && !IsMissingRoad() && KVBBuilding::CanUpgrade();
}

// Checks in the same order as CanUpgrade, so that the reason shown is the first condition that
// fails. Keep the two in step. Without a city above it there is no reason to give, and the result
// is null.
LocalizedString KVBUnlockBuilding::ReasonWhyCantUpgrade() const {
    if (!Calvoria::GetParent(*this))
        return nullptr;
    if (IsLandLocked(UnlockTileIndex()))
        return StepsToComplete("buy_expansion_first");
    return IsMissingRoad() ? StepsToComplete("building_needs_road") : KVBBuilding::ReasonWhyCantUpgrade();
}

LocalizedString KVBUnlockBuilding::InfoText() const {
    if (IsUpgrading())
        return KVBBuilding::InfoText();
    return Localization::Format(Key(Activated() ? "you_can_go_to" : "unlocks_island"),
                                IslandExtensions::GetDisplayName(UnlocksIsland()));
}

// A running upgrade or an unreadable record comes first, so neither can reach the unlock popup.
void KVBUnlockBuilding::ClickHandler(Engine::Object& target) {
    if (IsUpgrading() || IsRecordUnreadable()) {
        KVBBuilding::ClickHandler(target);
    } else if (IslandExtensions::IsAvailable(UnlocksIsland())) {
        PopupManager::Instance()->RequestPopup(UnlockBuildingPopupRequest(*this));
    } else {
        const LocalizedString coming = Key("orvane.coming");
        PopupManager::Instance()->RequestPopup(GenericPopupRequest::GetOkPopup(coming, coming, {}, {}, true, false));
    }
}

void KVBUnlockBuilding::OnDeserialized() {
    KVBBuilding::OnDeserialized();
    // An island that was opened some other way owes the player this building, and the land under it.
    const bool isIslandOpen = KVBGameState::Instance()->IsIslandUnlocked(UnlocksIsland());
    // Worked out before the check for activation on purpose: it unlocks the land as a side effect,
    // and an activated building needs that as well. While the island is closed, the call is
    // skipped and no land is given away.
    const bool hasBlocks = isIslandOpen && UnlockBlocksBelow();
    if (Activated())
        return SpawnVehicle();
    if (!isIslandOpen)
        return;

    if (!hasBlocks)
        Log::Error("{1}: no blocks close to {0}! (key is {2})", UnlockTileIndex().ToString(), CachedName(),
                   Serializing().StorageKey());
    // An upgrade under way is completed instead of starting a second one.
    if (IsUpgrading())
        FinishUpgrade();
    else
        PerformUpgrade();
}

// Opens the blocks at no cost. The result tells whether any cell has a block at all, even one that
// was open before. If a 2 by 2 footprint lies on a single locked block, the first cell unlocks it
// and the other three pass over it. The building must stand under a city, as the parent is not
// checked for null.
bool KVBUnlockBuilding::UnlockBlocksBelow() const {
    KVBExpansions& expansions = Calvoria::GetParent(*this)->Expansions();
    bool foundAny = false;
    for (const TALMOEngine::GridIndex cell : TALMOEngine::Footprint(UnlockTileIndex(), Tile().CurrentSize())) {
        ExpansionBlock* block = expansions.GetBlockForIndex(cell);
        foundAny |= block != nullptr;
        if (block && !block->Unlocked()) {
            block->SetCanUnlock(true);
            expansions.UnlockBlock(*block, Currencies::Zero());
        }
    }
    return foundAny;
}

void KVBUnlockBuilding::OnUpgradeCompleted(double upgradedTime) {
    KVBBuilding::OnUpgradeCompleted(upgradedTime);
    // Only the first level opens the island and the connection from this building's own island.
    // The transport below is added at every level, so reaching level 2 has added it twice.
    if (CurrentLevel() == 1) {
        KVBGameState::Instance()->SetIslandUnlocked(UnlocksIsland());
        KVBGameState::Instance()->SetConnectionUnlocked(Definition().island, UnlocksIsland());
    }
    IslandState().AddTransport(TransportPerLevel);
    SpawnVehicle();
}

// The vehicle is not kept here; the result only serves to report a missing one.
void KVBUnlockBuilding::SpawnVehicle() const {
    if (!SiteRoute::SpawnVehicle(*this))
        Log::Warning("No vehicle template has been set for this unlock building");
}
