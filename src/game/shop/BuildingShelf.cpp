#include "game/shop/BuildingShelf.h"

#include "base/text/Text.h"
#include "framework/localization/Localization.h"
#include "game/city/buildings/KVBBuilding.h"
#include "game/economy/KVBGameState.h"
#include "game/economy/KVBGameStats.h"
#include "game/world/IsometricIsland.h"
#include "game/world/grid/IsometricGrid.h"

namespace {

using namespace Localization;
using Buildings = std::vector<Handle<KVBBuilding>>;
using KVBEnums::ShopType;

// TODO(city): take the four lists of Calvoria::Current()
Buildings CatalogueOf(ShopType type) {
    using enum Content::BuildingKind;
    const auto kind = std::array{Residential, Commercial, Community, Decoration}[static_cast<std::size_t>(type) - 4];
    Buildings buildings = KVBGameStats::AllBuildings();
    std::erase_if(buildings, [kind](const Handle<KVBBuilding>& building) {
        return building->Definition().kind != kind || !building->BelongsOn(Island::GoneGreenlands);
    });
    return buildings;
}

/// A reward building is on offer only while a copy has been granted and not yet built.
bool IsUngrantedReward(const Handle<KVBBuilding>& building) {
    // TODO(city): keep those that KVBRewardBuildingInventory::AvailableBuildings names
    return building->RewardedBuilding();
}

int FirstUnlockLevel(const Handle<KVBBuilding>& building) {
    return building->UnlockLevels().empty() ? 0 : building->UnlockLevels().front();
}

bool IsOutOfReach(const Handle<KVBBuilding>& building) {
    return FirstUnlockLevel(building) > KVBGameState::Instance()->LevelCount() ||
           (building->StrictMax() >= 0 &&
            KVBGameStats::Instance()->NumberOf(building->CachedName()) >= building->StrictMax());
}

} // namespace

BuildingShelf BuildingShelf::For(ShopType type) {
    Buildings buildings = CatalogueOf(type);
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
        if (building->RewardedBuilding()) {
            rewarded.push_back(building);
        } else if (!IsOutOfReach(building)) {
            if (building->IsUnlocked())
                unlocked.push_back(building);
            if (building->NextUnlockLevel() != std::numeric_limits<int>::max())
                (building->IsUnlocked() ? moreToUnlock : locked).push_back(building);
        }
    }
    std::ranges::stable_sort(unlocked, {}, FirstUnlockLevel);
    // At one level, a new building comes before another copy of a known one.
    std::ranges::copy(moreToUnlock, std::back_inserter(locked));
    std::ranges::stable_sort(locked, {}, &KVBBuilding::NextUnlockLevel);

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
    if (const auto index = static_cast<std::size_t>(surface); index >= present.size() || !present[index])
        return Format(Key("cannot_build_here"), name, EmptyLocalizedString);
    // TODO(city): list the islands that have the surface above, and say "type_not_unlocked" when none of it is owned
    return nullptr;
}
