// What the city does with all its buildings at once.

#include "game/city/islands/Calvoria.h"

#include "engine/scene/ComponentIndex.h"
#include "game/city/commerce/CommercialFestivalBuilding.h"
#include "game/world/IsometricIsland.h"
#include "game/world/buildings/Destroyer.h"

using KVBFestivalSystem::CommercialFestivalBuilding;
using TALMOEngine::Currencies;

namespace {

// Price and speed-up both start from this one list, so a building with no seconds left is neither
// charged for nor finished again.
std::vector<KVBBuilding*> BuildingsAtWork() {
    std::vector<KVBBuilding*> buildings = Engine::FindAll<KVBBuilding>();
    std::erase_if(buildings, [](const KVBBuilding* building) {
        return building->IsDestroying() || building->GetSecondsLeft() <= 0;
    });
    return buildings;
}

} // namespace

std::vector<KVBBuilding*> Calvoria::BuiltBuildings() const {
    return IsometricIsland().Grid().Owner().GetAllInChildren<KVBBuilding>();
}

// A vector of shop pointers does not convert to one of building pointers, so the range is copied
// and each pointer is converted on its own.
std::vector<KVBBuilding*> Calvoria::ProfitGeneratingBuildings() {
    const std::vector<CommercialFestivalBuilding*> shops = Engine::FindAll<CommercialFestivalBuilding>();
    return {shops.begin(), shops.end()};
}

// The discount applies to the whole sum, not just to the buildings after the first. Two buildings
// at 100 and 60 gold cost 160 * 0.75 = 120, while three at 100, 60 and 40 cost 200 * 0.5 = 100.
// Rounding comes last, so that fractions are not lost before the discount.
Currencies Calvoria::GetTotalSpeedupCost() {
    const std::vector<KVBBuilding*> buildings = BuildingsAtWork();
    Currencies sum;
    for (const KVBBuilding* building : buildings)
        sum += Currencies(Currencies::Gold, building->SpeedupCostGold());
    if (buildings.size() > 1)
        sum = sum * (buildings.size() == 2 ? 0.75_m : 0.5_m);
    return sum.Round();
}

void Calvoria::SpeedupAllBuildings() {
    for (KVBBuilding* building : BuildingsAtWork()) {
        // Finishing the construction and finishing an upgrade exclude each other here, so one pass
        // completes at most one of them for a building.
        if (!building->IsConstructed())
            building->FinishConstruction();
        else if (building->IsUpgrading())
            building->FinishUpgrade();
    }
    // Those that still wait for their turn are in the price too.
    if (const auto* island = TALMOEngine::IsometricIsland::Current())
        island->Destroyer().FinishAll();
}

// The slowest shop decides, since all must be ready. With five shops and a longest wait of 1000
// the result is 1060; with a longest wait of 100 it is raised from 160 to 300. Fewer than five
// shops, or none still working, give nothing.
std::optional<int> Calvoria::CommercialBuildingsReadyDelay() const {
    constexpr int FewestShops = 5;
    constexpr int ShortestDelay = 300;
    constexpr int Leeway = 60;

    int shops = 0;
    int longest = 0;
    for (const Handle<TALMOEngine::GridTile>& tile : IsometricIsland().Grid().Tiles()) {
        if (const auto* shop = tile->Owner().Get<CommercialFestivalBuilding>()) {
            ++shops;
            longest = std::max(longest, shop->ProfitTimeLeft());
        }
    }
    if (shops < FewestShops || longest <= 0)
        return std::nullopt;
    return std::max(ShortestDelay, longest + Leeway);
}
