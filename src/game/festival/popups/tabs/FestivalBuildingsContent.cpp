/*
 * Lists the buildings that a festival activity can convert and lets the player open a preview of
 * one. On opening, the catalogue is filtered, tagged with currency icons, put in order and stored
 * in _shopBuildings; the recycling grid then asks InitBuildingItem for a card by its index into
 * that list. The list and the grid must therefore change together, which is why cells go back to
 * the grid before the list is replaced or cleared. A click either explains what keeps the building
 * from being placed or opens its preview.
 */
#include "game/festival/popups/tabs/FestivalBuildingsContent.h"

#include "framework/localization/Localization.h"
#include "game/city/buildings/KVBBuilding.h"
#include "game/city/islands/Calvoria.h"
#include "game/economy/KVBRewardBuildingInventory.h"
#include "game/festival/activities/FestivalCommercialConversion.h"
#include "game/festival/core/FestivalSystemManager.h"
#include "game/interface/buildings/BuildingPopupRequest.h"
#include "game/interface/kit/Kit.h"
#include "game/interface/layout/RecyclerGridLayoutGroup.h"
#include "game/interface/popups/GenericPopupRequest.h"
#include "game/interface/popups/PopupManager.h"
#include "game/shop/BuildingShelf.h"
#include "game/shop/cards/BuildingShopItem.h"

#include <algorithm>

namespace KVBFestivalSystem {

using namespace Kit;
namespace L = Localization;

namespace {

// Bounds the cards handed to the grid, not the list: Init still receives the full number of
// buildings.
constexpr int LiveCards = 10;

/// A reward building is listed only while the player has one to place.
bool MayPlace(const KVBBuilding& building) {
    // Buildings that are not rewards pass without a look at the inventory.
    if (!building.RewardedBuilding())
        return true;
    // Without an inventory nothing proves that the player owns the reward, so the building stays
    // out of the list.
    const KVBRewardBuildingInventory* inventory = KVBRewardBuildingInventory::InstanceIfAvailable();
    if (!inventory)
        return false;
    const std::vector<std::string> available = inventory->AvailableBuildings();
    return std::ranges::find(available, building.CachedName()) != available.end();
}

} // namespace

// SortBuildings sorts by this value. Only the first unlock level counts, and a building without
// levels yields 0, which puts it ahead of those that unlock at level 1 or later.
int FestivalBuildingsContent::ShopItemData::UnlockLevel() const {
    return ShopBuilding->UnlockLevels().empty() ? 0 : ShopBuilding->UnlockLevels().front();
}

Node FestivalBuildingsContent::Make() {
    return Node("Buildings").Hidden().With([](Engine::Object& object) {
        object.Add<FestivalBuildingsContent>().Build();
    });
}

void FestivalBuildingsContent::Build() {
    // One fixed row of cards; the grid's height below is that of a card plus 24.
    const KVB::GridShape grid{BuildingShopItem::Size, {8, 4}, KVB::GridConstraint::FixedRowCount, 1};
    Column(Body().Named("Subtitle").As(&_subtitleLabel),
           RecyclingGrid(grid, BuildingShopItem::MakeTemplate(), LiveCards)
               .Named("Cards")
               .Height(BuildingShopItem::Size.y + 24)
               .As(&_recyclerView),
           TallSpacer())
        .Spacing(12)
        .Furnish(Owner());
}

// The list is built anew at each opening, so rewards gained or placed since the last one are taken
// into account.
void FestivalBuildingsContent::OnContentOpened() {
    _subtitleLabel->SetLocalizedString(
        L::Format(L::Key("build_and_convert_buildings"), L::Key("food"), L::Key("shop_power")));
    ShowFestivalBuildings();
}

void FestivalBuildingsContent::OnContentClosed() {
    _recyclerView->PushInstances();
    _shopBuildings.clear();
}

// Returns the cells of an earlier showing first, because their indices refer to the list that is
// about to be replaced.
void FestivalBuildingsContent::ShowFestivalBuildings() {
    _recyclerView->PushInstances();
    _shopBuildings = SortBuildings(GetAllFestivalBuildings());
    _recyclerView->Init(static_cast<int>(_shopBuildings.size()),
                        Bind(this, &FestivalBuildingsContent::InitBuildingItem));
}

bool FestivalBuildingsContent::InitBuildingItem(Engine::Object& cell, int index) {
    // The index is signed and the size unsigned; std::cmp_greater_equal compares them by value,
    // without a conversion that would turn a negative index into a huge one. False tells the grid
    // that there is no such entry.
    if (index < 0 || std::cmp_greater_equal(index, _shopBuildings.size()))
        return false;
    const ShopItemData& entry = _shopBuildings[static_cast<std::size_t>(index)];
    cell.Require<BuildingShopItem>().Init(
        *entry.ShopBuilding, false, Bind(this, &FestivalBuildingsContent::OnBuildingItemClick), entry.FestivalIcon);
    return true;
}

// Walks the catalogue once and keeps a building if it may be placed and some activity converts it.
// The result is empty when there is no current city or no festival manager.
std::vector<FestivalBuildingsContent::ShopItemData> FestivalBuildingsContent::GetAllFestivalBuildings() {
    std::vector<ShopItemData> found;
    const Calvoria* city = Calvoria::Current();
    const FestivalSystemManager* manager = FestivalSystemManager::InstanceIfAvailable();
    if (!city || !manager)
        return found;
    for (const Engine::Template& entry : city->Buildings()) {
        KVBBuilding* building = entry.Get<KVBBuilding>();
        if (!building || !MayPlace(*building))
            continue;
        const std::string& name = building->CachedName();
        // Activities are matched by building name. The first match supplies the icon, so a
        // catalogue entry is listed once even if several activities name it.
        if (const auto conversion = manager->GetFirstActivity<FestivalCommercialConversion>(
                [&name](const FestivalCommercialConversion& activity) {
                    return activity.Props().BuildingName() == name;
                }))
            found.push_back({building, conversion->GetFestivalIconName()});
    }
    return found;
}

// Deals the groups out like cards. With icon A at levels 5 and 2 and icon B at level 3, the groups
// become A2, A5 and B3, and the result is A2, B3, A5.
std::vector<FestivalBuildingsContent::ShopItemData>
FestivalBuildingsContent::SortBuildings(std::vector<ShopItemData> buildings) {
    std::vector<std::vector<ShopItemData>> groups;
    for (ShopItemData& entry : buildings) {
        // Groups are created in the order in which their icons first appear, and that order
        // decides which currency leads each round. A group is never empty, so front() is valid.
        const auto group = std::ranges::find_if(
            groups, [&entry](const auto& group) { return group.front().FestivalIcon == entry.FestivalIcon; });
        if (group == groups.end())
            groups.push_back({std::move(entry)});
        else
            group->push_back(std::move(entry));
    }
    // The sort is stable, so buildings with the same unlock level keep the order in which they
    // came in.
    for (auto& group : groups)
        std::ranges::stable_sort(group, {}, &ShopItemData::UnlockLevel);
    std::vector<ShopItemData> sorted;
    // The entries of buildings have been moved from, but its size is unchanged and still gives the
    // total. Each entry sits in exactly one group, so the rounds end once all are dealt; a group
    // that has run out is skipped.
    for (std::size_t rank = 0; sorted.size() < buildings.size(); ++rank)
        for (const auto& group : groups)
            if (rank < group.size())
                sorted.push_back(group[rank]);
    return sorted;
}

void FestivalBuildingsContent::OnBuildingItemClick(KVBBuilding& building) {
    PopupManager& popups = *PopupManager::Instance();
    // An empty text means that nothing stands in the way. Otherwise the text itself becomes the
    // message of the popup, and no preview opens.
    if (const LocalizedString obstacle = BuildingShelf::ObstacleFor(building.Tile().RequiredGridType());
        !L::IsNullOrEmpty(obstacle))
        popups.RequestPopup(GenericPopupRequest::GetOkPopup(L::Key("build"), obstacle, {}, {}, true, false));
    else
        popups.RequestPopup(BuildingPopupRequest(building, KVBEnums::BuildingPopupContent::Preview));
}

} // namespace KVBFestivalSystem
