/*
 * Carries a building from hanging over the island to standing on it, or takes it away again.
 * OpenPopup starts a build or a move in the island's builder, and Finish later picks the path. A
 * move goes straight to Place, while a new building passes through Pay first, with a question
 * about an extra crane in between if no crane is free. Place hands over to the builder and closes
 * the popup. `_buildConfirmed` links these steps to ClosePopup, which cancels a placement that is
 * still running unless Place has set it.
 */
#include "game/interface/placement/BuildConfirmPopupState.h"

#include "framework/localization/Localization.h"
#include "game/analytics/Analytics.h"
#include "game/city/commerce/CommercialFestivalBuilding.h"
#include "game/city/islands/KVBIslandsManager.h"
#include "game/city/world_map/WorldMapController.h"
#include "game/economy/KVBGameState.h"
#include "game/economy/stats/KVBGameStats.h"
#include "game/interface/placement/BuildConfirmPopupView.h"
#include "game/interface/placement/PlacementPopupRequests.h"
#include "game/interface/popups/GenericPopupRequest.h"
#include "game/interface/popups/PopupManager.h"
#include "game/world/IsometricIsland.h"
#include "game/world/buildings/Builder.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/KVBBuilderManager.h"

using namespace TALMOEngine;

namespace {

// Added to the building's own price when every build slot is taken.
constexpr Decimal CraneHireGold = 1;

// Needs a current island, since the pointer is followed unchecked. IsPlacing tests for one first,
// so code that may run without an island asks that before calling this.
Builder& IslandBuilder() {
    return IsometricIsland::Current()->Builder();
}

bool IsPlacing() {
    return IsometricIsland::Current() && IslandBuilder().IsBuilding();
}

int WholeGold(Decimal amount) {
    return Math::RoundToInt(amount.ToFloat());
}

/// Before the building is placed, while its price is still the one that was paid.
void CountPurchase(const Building& building, const Currencies& spent, int craneGold) {
    KVBGameStats& stats = *KVBGameStats::Instance();
    const int gold = WholeGold(spent.GetValue(Currencies::Gold));
    // Gold counts towards the building only when its price has gold in it. For a building priced
    // in cash alone with a hired crane, the 1 gold skips this block and lands in the crane total
    // below.
    if (gold > 0 && building.PurchasePrice().Contains(Currencies::Gold)) {
        // The initial price chooses the total, so a building that started without a gold price and
        // now costs gold still counts as a cash building. With 51 gold spent, 1 of it for the
        // crane, 50 are added here.
        if (building.InitialPurchasePrice().ContainsPositive(Currencies::Gold))
            stats.AddGoldSpent_GoldBuildings(gold - craneGold);
        else
            stats.AddGoldSpent_CashBuildings(gold - craneGold);
        if (dynamic_cast<const KVBFestivalSystem::CommercialFestivalBuilding*>(&building) && !building.IsUnlocked())
            KVB::Analytics::FestivalGoldBuildingBought(building.CachedName());
    }
    if (craneGold > 0)
        stats.AddGoldSpent_CraneHire(craneGold);
    if (spent.ContainsPositive(Currencies::Cash))
        stats.AddCashBuilding(building.Owner().Name());
    else
        KVB::Analytics::SpendVirtualCurrency(Currencies::Gold, "construction", gold);
}

} // namespace

void BuildConfirmPopupState::OpenPopup(const PopupRequest& request) {
    const auto& placement = dynamic_cast<const BuildConfirmPopupRequest&>(request);
    // Cleared so that closing cancels this new placement, whatever the last one left behind.
    _buildConfirmed = false;
    _instantBuild = placement.InstantBuild();
    if (placement.IsMoving())
        IslandBuilder().BeginMove(placement.BuildingObject());
    else
        IslandBuilder().BeginBuild(placement.BuildingTemplate());
    ViewAs<BuildConfirmPopupView>().SetHintText(GetHintKey(placement.BuildingObject()));
    if (WorldMapController::Instance()->IsWorldMapVisible())
        WorldMapController::Instance()->HideWorldMap(KVBIslandsManager::Instance()->CurrentIsland(), false);
}

void BuildConfirmPopupState::ClosePopup(Action callback, bool animate, bool synchronous) {
    // Must come before the reset below, because it reads `_buildConfirmed` to tell a placed
    // building from an abandoned one.
    TryCancelBuild();
    _buildConfirmed = false;
    PopupBaseState::ClosePopup(std::move(callback), animate, synchronous);
}

void BuildConfirmPopupState::Finish() {
    // Without a running placement there is nothing to confirm, so the popup just closes.
    if (!IsPlacing())
        Cancel();
    else if (IslandBuilder().CanBuild())
        _instantBuild ? InstantFinish() : NormalFinish();
}

void BuildConfirmPopupState::Flip() {
    if (IsPlacing())
        IslandBuilder().UpdateMirrored(!IslandBuilder().CurrentTile()->Mirrored());
}

// An object without a GridTile, or one that needs neither water nor beach, gets the general hint
// about dragging.
LocalizedString BuildConfirmPopupState::GetHintKey(const Engine::Object& building) {
    const auto* tile = building.Get<GridTile>();
    if (tile && tile->RequiredGridType() == KVBEnums::SurfaceType::Water)
        return Localization::Key("building_tile_type_water");
    if (tile && tile->RequiredGridType() == KVBEnums::SurfaceType::Beach)
        return Localization::Key("building_tile_type_beach");
    return Localization::Key("help_building_drag_to_empty_space");
}

void BuildConfirmPopupState::TryCancelBuild() const {
    if (IsPlacing() && !_buildConfirmed)
        IslandBuilder().CancelBuild();
}

void BuildConfirmPopupState::NormalFinish() {
    // A building being moved skips both the crane check and the payment.
    if (IslandBuilder().CurrentTile()->GetStatus() == GridTile::Status::Moving)
        return Place();

    const Handle building = IslandBuilder().CurrentBuilding();
    // With 1 job running and room for 2 the build starts at no extra cost; with 2 running, 2 < 2
    // fails and the crane is offered.
    if (const KVBBuilderManager& cranes = *KVBBuilderManager::Instance();
        cranes.CurrentBuildCount() < cranes.MaxBuildCount())
        return BuildAction(building, 0);
    // Refusing ends in ClosePopup, so it gives up the whole placement and not only the crane.
    PopupManager::Instance()->RequestPopup(GenericPopupRequest::GetTooMuchParallelBuildsPopup(
        Bind(building, [this, building] { BuildAction(building, CraneHireGold); }),
        Bind(this, &BuildConfirmPopupState::CancelAndClose), Currencies(Currencies::Gold, CraneHireGold)));
}

void BuildConfirmPopupState::InstantFinish() {
    // Only a new building in preview can be bought this way; in another state nothing is paid and
    // the popup stays open. No crane is asked for on this path.
    if (IslandBuilder().CurrentTile()->GetStatus() != GridTile::Status::Preview)
        return;
    const auto& building = IslandBuilder().CurrentBuilding()->Owner().Require<KVBBuilding>();
    Pay(building, building.GetImmediateConstructionCost(), [this](const Currencies& spent) {
        const int gold = spent.GetValue(Currencies::Gold).ToInt32();
        KVBGameStats::Instance()->AddGoldSpent_ImmediateBuild(gold);
        Place([gold](Engine::Object& placed) {
            if (auto* building = placed.Get<KVBBuilding>()) {
                KVB::Analytics::SpendVirtualCurrency(Currencies::Gold, "instant_construction", gold);
                // Works on the object that the builder hands back, so construction is finished
                // only once the building has been placed.
                building->FinishConstruction();
            }
        });
    });
}

void BuildConfirmPopupState::BuildAction(Handle<Building> building, Decimal extraGoldCost) {
    Pay(*building, building->PurchasePrice() + Currencies(Currencies::Gold, extraGoldCost),
        [this, building, extraGoldCost](const Currencies& spent) {
            CountPurchase(*building, spent, WholeGold(extraGoldCost));
            Place();
        });
}

void BuildConfirmPopupState::Pay(const Building& building, const Currencies& cost,
                                 Delegate<void(const Currencies&)> onPaid) {
    KVBGameState::Instance()->SpendCurrencies(cost, building.GoldCostAtMax(),
                                              Bind(this, [onPaid](bool success, const Currencies& spent) {
                                                  // On failure neither the placement nor the popup is
                                                  // touched, so the player can confirm again or
                                                  // cancel.
                                                  if (success)
                                                      onPaid(spent);
                                              }));
}

void BuildConfirmPopupState::Place(Delegate<void(Engine::Object&)> onPlaced) {
    // Set before the popup closes below, or TryCancelBuild could cancel the building that has just
    // been paid for.
    _buildConfirmed = true;
    IslandBuilder().FinishBuild([onPlaced](GridTile& tile) { onPlaced(tile.Owner()); });
    ClosePopup({}, false);
}
