/*
 * Puts together the ordered list of buildings for a shop tab, and words the reason why a surface
 * cannot be built on. `For` takes the loaded island's catalogue, drops rewards without a copy to
 * build, and leaves the grouping to `FilterAndSortLockedBuildings`. `ObstacleFor` stands apart and
 * looks only at the island's grid and expansions.
 */
#include "game/shop/BuildingShelf.h"

#include "base/text/Text.h"
#include "framework/localization/Localization.h"
#include "game/city/buildings/KVBBuilding.h"
#include "game/city/expansions/KVBExpansions.h"
#include "game/city/islands/Calvoria.h"
#include "game/city/islands/IslandExtensions.h"
#include "game/economy/KVBGameState.h"
#include "game/economy/KVBRewardBuildingInventory.h"
#include "game/economy/stats/KVBGameStats.h"
#include "game/world/IsometricIsland.h"
#include "game/world/grid/IsometricGrid.h"

namespace {

using namespace Localization;
using Buildings = std::vector<Handle<KVBBuilding>>;
using KVBEnums::ShopType;

const Calvoria::Templates& CatalogueOf(const Calvoria& city, ShopType type) {
    switch (type) {
    case ShopType::Shop_residential: return city.Residential();
    case ShopType::Shop_commercial: return city.Commercial();
    case ShopType::Shop_community: return city.Community();
    // Types without a catalogue here, such as gold or cranes, also end up with the decorations.
    default: return city.Decoration();
    }
}

/// A reward building is on offer only while a copy has been granted and not yet built.
bool IsUngrantedReward(const Handle<KVBBuilding>& building) {
    // With no inventory at hand, a reward counts as not granted.
    const KVBRewardBuildingInventory* inventory = KVBRewardBuildingInventory::InstanceIfAvailable();
    return building->RewardedBuilding() && (!inventory || inventory->GetAmountAvailable(building->CachedName()) <= 0);
}

int FirstUnlockLevel(const Handle<KVBBuilding>& building) {
    return building->UnlockLevels().empty() ? 0 : building->UnlockLevels().front();
}

// A first unlock level of 31 is out of reach when the game has 30 levels. A negative `StrictMax`
// means no limit; with 2, the building drops out once two stand.
bool IsOutOfReach(const Handle<KVBBuilding>& building) {
    return FirstUnlockLevel(building) > KVBGameState::Instance()->LevelCount() ||
           (building->StrictMax() >= 0 &&
            KVBGameStats::Instance()->NumberOf(building->CachedName()) >= building->StrictMax());
}

LocalizedString ListIslandsWith(KVBEnums::SurfaceType surface) {
    std::vector<LocalizedString> lines;
    for (const Island island : IslandExtensions::IslandsWithElementType(surface))
        if (IslandExtensions::IsAvailable(island))
            lines.push_back(Concat(Literal(lines.empty() ? "- " : "\n- "), IslandExtensions::GetDisplayName(island)));
    return Concat(std::move(lines));
}

} // namespace

BuildingShelf BuildingShelf::For(ShopType type) {
    Buildings buildings;
    if (const Calvoria* city = Calvoria::Current())
        for (const Engine::Template& building : CatalogueOf(*city, type))
            buildings.emplace_back(building.Get<KVBBuilding>());
    // This has to happen before the sorting, which keeps each reward it is given unless it is
    // activatable.
    std::erase_if(buildings, IsUngrantedReward);
    return FilterAndSortLockedBuildings(buildings);
}

BuildingShelf BuildingShelf::FilterAndSortLockedBuildings(const Buildings& buildings) {
    Buildings rewarded;
    Buildings unlocked;
    Buildings locked;
    Buildings moreToUnlock;
    for (const Handle<KVBBuilding>& building : buildings) {
        if (building->Definition().activatable)
            continue;
        // Rewards skip the checks of level and number.
        if (building->RewardedBuilding()) {
            rewarded.push_back(building);
        } else if (!IsOutOfReach(building)) {
            if (building->IsUnlocked())
                unlocked.push_back(building);
            // The largest int stands for no further unlock level. An unlocked building with a next
            // level goes into both `unlocked` and `moreToUnlock`, which is how it gets on the
            // shelf twice.
            if (building->NextUnlockLevel() != std::numeric_limits<int>::max())
                (building->IsUnlocked() ? moreToUnlock : locked).push_back(building);
        }
    }
    std::ranges::stable_sort(unlocked, {}, FirstUnlockLevel);
    // At one level, a new building comes before another copy of a known one.
    std::ranges::copy(moreToUnlock, std::back_inserter(locked));
    // Stability matters here: with new A at level 5 and further copies of B at 5 and C at 3, the
    // list ABC becomes CAB.
    std::ranges::stable_sort(locked, {}, &KVBBuilding::NextUnlockLevel);

    // Two rewards and five unlocked buildings give 7, the index of the first locked one. With
    // nothing locked, it equals the size of the list.
    BuildingShelf shelf{rewarded, static_cast<int>(rewarded.size() + unlocked.size())};
    std::ranges::copy(unlocked, std::back_inserter(shelf.buildings));
    std::ranges::copy(locked, std::back_inserter(shelf.buildings));
    return shelf;
}

LocalizedString BuildingShelf::ObstacleFor(KVBEnums::SurfaceType surface) {
    using enum KVBEnums::SurfaceType;
    if (surface == None || surface == AnyTypeOfLand || surface == AnyTypeOfLandOrBeach)
        return nullptr;
    const LocalizedString name = Key("surfacetype_" + Text::ToLowerAscii(NameOf(surface)));
    const std::vector<bool>& present = TALMOEngine::IsometricIsland::Current()->Grid().AvailableElementTypes();
    // The surface's enum value is the index into the grid's list; one past its end counts as
    // absent. An absent surface gets the islands that have it, while one that is present but not
    // yet unlocked gets the other message below.
    if (const auto index = static_cast<std::size_t>(surface); index >= present.size() || !present[index])
        return Format(Key("cannot_build_here"), name, ListIslandsWith(surface));
    if (Calvoria::Current()->Expansions().GetUnlockedElementCount(surface) == 0)
        return Format(Key("type_not_unlocked"), name);
    return nullptr;
}
