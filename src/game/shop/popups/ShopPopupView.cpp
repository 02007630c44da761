/*
 * Draws the shop's seven tabs over two shelves that share one place: a strip of store cards and a
 * recycling grid of buildings. The cards of all the store's lists are made ahead by UpdateIapItems
 * and merely shown or hidden, while the grid is filled again for each list of buildings. A tap on
 * a tab goes to the state, which comes back through SwitchTab with the list to show. Since the
 * building tabs share one scroll view, a tab's position must be saved before the next list is
 * loaded.
 */
#include "game/shop/popups/ShopPopupView.h"

#include "framework/localization/Cultures.h"
#include "framework/localization/Localization.h"
#include "game/city/buildings/KVBBuilding.h"
#include "game/economy/KVBGameState.h"
#include "game/festival/activities/FestivalCommercialConversion.h"
#include "game/festival/core/FestivalSystemManager.h"
#include "game/interface/kit/Kit.h"
#include "game/interface/layout/RecyclerGridLayoutGroup.h"
#include "game/shell/lifecycle/FPSLimiter.h"
#include "game/shop/cards/BuildingShopItem.h"
#include "game/shop/cards/PackShopItems.h"
#include "game/shop/popups/ShopPopupState.h"
#include "game/shop/store/KVBStoreManager.h"

using namespace Kit;
using KVBEnums::ShopMenuTabs;
using KVBEnums::ShopType;
using KVBEnums::StoreProductCategory;
using TALMOEngine::Currencies;

namespace {

constexpr int GridRows = 2;
/// Enough for the columns in view and one on either side.
constexpr int LiveBuildingCards = 8 * GridRows;
/// Its picture follows those of the most packs that there can be.
constexpr int GoldCraneIndex = 4;
/// Narrow enough that the cross stands left of the money bars, whose buttons would take a second tap on it.
constexpr float Width = 1100;

/// A scroll position counted from where the language reads from, which is the right end in some; turns either way.
float FromReadingStart(float normalizedPosition) {
    // Turning twice gives back the start: 0.2 becomes 0.8 in a right-to-left language, and 0.8
    // becomes 0.2 again. That is why one function serves both saving and restoring.
    return KVB::Translation::Localization::CurrentCultureInfo().IsRightToLeft() ? 1 - normalizedPosition
                                                                                : normalizedPosition;
}

/// 0 for a pack with nothing in it.
Decimal PricePerUnit(const KVB::WEXAStoreProduct& pack) {
    const Decimal total = pack.Currencies.SumValues();
    return total > 0 ? pack.Price / total : Decimal();
}

// The share saved per unit against the baseline pack. If that one costs 2 for 100 units and this
// one 10 for 1000, the unit prices are 0.02 and 0.01 and the result is 0.5. A pack that is dearer
// per unit gives a negative number, and a price or content of zero gives 0.
float DiscountOf(const KVB::WEXAStoreProduct& pack, const KVB::WEXAStoreProduct& cheapest) {
    const Decimal perUnit = PricePerUnit(pack);
    const Decimal baseline = PricePerUnit(cheapest);
    return perUnit > 0 && baseline > 0 ? (1 - perUnit / baseline).ToFloat() : 0;
}

/// The currency that the running festival would have the building make; empty unless it may convert it.
std::string FestivalIconOf(const KVBBuilding& building) {
    using KVBFestivalSystem::FestivalCommercialConversion;
    // There may be no festival manager, in which case no building gets an icon.
    const auto* festivals = KVBFestivalSystem::FestivalSystemManager::InstanceIfAvailable();
    const auto conversion = festivals ? festivals->GetFirstActivity<FestivalCommercialConversion>(
                                            [&building](const FestivalCommercialConversion& activity) {
                                                return activity.Props().BuildingName() == building.CachedName();
                                            })
                                      : nullptr;
    return conversion ? conversion->GetFestivalIconName() : std::string();
}

} // namespace

void ShopPopupView::Build() {
    const auto tab = [](std::string name, const char* key, const char* icon) {
        return Tab(key, icon).Named(name + "Tab");
    };
    const auto saleIcon = [](Handle<Engine::Object>* icon) {
        return Icon("icons/sale", 44).Named("Sale").At(Anchor::UpperRight, {-24, -20}).Hidden().As(icon);
    };
    // The order must match ShopMenuTabs, because SwitchTab and OnTabIndexChanged cast between the
    // enum and the tab's index.
    const Node tabs = Tabs({tab("Gold", "shop.tab_gold", "icons/gold").Holding(saleIcon(&_goldSaleIcon)),
                            tab("Cash", "shop.tab_cash", "icons/cash").Holding(saleIcon(&_cashSaleIcon)),
                            tab("Cranes", "shop.tab_cranes", "icons/crane"),
                            tab("Residential", "shop.tab_residential", "icons/residential"),
                            tab("Commercial", "shop.tab_commercial", "icons/commercial"),
                            tab("Community", "shop.tab_community", "icons/community"),
                            tab("Decorations", "shop.tab_decorations", "icons/decoration")});
    const KVB::GridShape grid{BuildingShopItem::Size, {8, 4}, KVB::GridConstraint::FixedRowCount, GridRows};
    // Both shelves are stacked, and the grid starts hidden so that they do not overlap before the
    // first SwitchTab. Three handles point at the one grid: for showing it, for scrolling it and
    // for filling it.
    const Node shelves = Stack(Strip(Row().Named("Packs").Spacing(8).As(&_iapItemsContainer))
                                   .On("ui/panel_inset")
                                   .As(&_storeStrip)
                                   .As(&_storeScrollView),
                               RecyclingGrid(grid, BuildingShopItem::MakeTemplate(), LiveBuildingCards)
                                   .Named("Buildings")
                                   .As(&_buildingItemsContainer)
                                   .As(&_scrollView)
                                   .As(&_recyclerView)
                                   .Hidden());
    const auto counter = [](const char* icon, Handle<LocalizedText>* amount) {
        return HudBar({Icon(icon, 30), Outlined({}, 22).As(amount)}).MinWidth(110);
    };
    const Node balance = Row(counter("icons/cash_small", &_cash), counter("icons/gold_small", &_gold)).Named("Balance");
    // The empty spacer and the balance get equal widths, which keeps the title in the middle.
    const Node band = Row(Spacer().EqualWidth(), Title("shop.title"), balance.Align(Anchor::MiddleRight).EqualWidth());
    DialogAround(*this, {.width = Width, .height = 690}, band,
                 Column(tabs.As(&_tabView), shelves).Spacing(10).Padding({22, 22, 8, 20}))
        .Furnish(Owner());
}

void ShopPopupView::Init() {
    PopupBaseView::Init();
    // The store may become ready after this view, so the cards are built now with what is there
    // and once more on the event.
    if (KVB::IAPStore* store = KVBStoreManager::Instance()->Store())
        store->InitializedEvent += Bind(this, &ShopPopupView::UpdateIapItems);
    UpdateIapItems();
    _tabView->TabIndexChangedEvent += Bind(this, &ShopPopupView::OnTabIndexChanged);
    KVBGameState::Instance()->BalanceValueChangedEvent += Bind(this, &ShopPopupView::ShowBalance);
}

void ShopPopupView::Open() {
    PopupBaseView::Open();
    FPSLimiter::Instance()->PushUnlimitedFPSRequest(this);
    // Must follow the base class's Open, since ShowBalance does nothing while the view is not
    // open. This also catches up on changes that were skipped while it was closed.
    ShowBalance();
}

void ShopPopupView::Close() {
    // Saved while the grid still has its content, as the width is stored along with the position.
    RememberScrollPosition(_tabView->ActiveTabIndex());
    // Pairs with the request made in Open, under the same key.
    FPSLimiter::Instance()->PopUnlimitedFPSRequest(this);
    _recyclerView->PushInstances();
    PopupBaseView::Close();
}

void ShopPopupView::SwitchTab(ShopMenuTabs tab, ShopType type) {
    _tabView->SetActiveTabIndex(static_cast<int>(tab));
    const bool isStoreTab = tab <= ShopMenuTabs::Cranes;
    _storeStrip->SetActive(isStoreTab);
    _buildingItemsContainer->SetActive(!isStoreTab);
    // Set for lists of buildings too. No store card belongs to those, so UpdateIapItems then keeps
    // all of its cards hidden.
    _shownList = type;
    if (isStoreTab) {
        for (const auto& [list, card] : _sortedStoreProductViews)
            card->SetVisible(list == type);
        // Packs too many for the shelf would lose both ends where they stood centred.
        _storeScrollView->SetNormalizedPosition(FromReadingStart(0));
    } else {
        // The grid is already active and is filled before the position is restored, because the
        // restoring measures the new list's width.
        ShowBuildings(type);
        RestoreScrollPosition(static_cast<int>(tab));
    }
}

void ShopPopupView::SetSaleIcons(bool goldSale, bool cashSale) {
    _goldSaleIcon->SetActive(goldSale);
    _cashSaleIcon->SetActive(cashSale);
}

ShopPopupState& ShopPopupView::Shop() const {
    return StateAs<ShopPopupState>();
}

void ShopPopupView::OnTabIndexChanged(int oldIndex, int newIndex) {
    // Has to come first: the state's SwitchTab loads another list into the same scroll view, and
    // the old position would be lost. Store tabs are saved as well, but their entries are not read
    // back.
    RememberScrollPosition(oldIndex);
    Shop().SwitchTab(static_cast<ShopMenuTabs>(newIndex));
}

void ShopPopupView::ShowBalance() {
    if (!IsOpen())
        return;
    const Currencies balance = KVBGameState::Instance()->Balance();
    _cash->SetLocalizedString(Localization::Integer(balance.GetValue(Currencies::Cash)));
    _gold->SetLocalizedString(Localization::Integer(balance.GetValue(Currencies::Gold)));
}

template <class Card>
Card& ShopPopupView::AddCard(ShopType type) {
    // The card starts inactive and without data. The caller must call Init on the returned card,
    // and UpdateIapItems decides at the end whether it shows.
    Engine::Object& object = Engine::Build("Card", _iapItemsContainer.Get(), [](Engine::Object& card) {
        card.Add<Card>().Build();
        card.SetActive(false);
    });
    _sortedStoreProductViews.emplace(type, object.Require<Card>());
    return object.Require<Card>();
}

void ShopPopupView::UpdateIapItems() {
    // The map is emptied before the cards are destroyed, so it never holds a handle to a card that
    // is gone. Each is hidden first, so that old and new cards are not seen together.
    for (const auto& [list, card] : std::exchange(_sortedStoreProductViews, {})) {
        card->SetVisible(false);
        card->Owner().Destroy();
    }
    if (const KVB::IAPStore* store = KVBStoreManager::Instance()->Store()) {
        for (const ShopType type :
             {ShopType::Shop_gold, ShopType::Shop_goldSale, ShopType::Shop_cash, ShopType::Shop_cashSale})
            AddCurrencyCards(*store, type);
        AddCraneCards(*store);
    }
    // Added outside the check for a store, so the cranes tab has this card even when there is no
    // store. Coming after the packs, it stands last on the strip.
    auto& goldCrane = AddCard<CraneShopItem>(ShopType::Shop_cranes);
    goldCrane.Owner().SetName("GoldCrane");
    goldCrane.Init(Localization::Integer(ShopPopupState::GoldCraneCost), 1, GoldCraneIndex,
                   Bind(&Shop(), &ShopPopupState::PurchaseGoldCrane));

    // A store that answers late must not empty the shelf that the player is looking at.
    for (const auto& [list, card] : _sortedStoreProductViews)
        card->SetVisible(IsOpen() && list == _shownList);
}

void ShopPopupView::AddCurrencyCards(const KVB::IAPStore& store, ShopType type) {
    // Regular and sale packs come from separate categories, so no pack is in both lists of a
    // currency. A pack that holds gold and cash is listed under each.
    const std::vector<KVB::ProductPtr> packs = store.GetProducts([type](const KVB::WEXAStoreProduct& product) {
        return product.Category == (ListsSale(type) ? StoreProductCategory::ShopSale : StoreProductCategory::Shop) &&
               product.Currencies.Contains(ListsGold(type) ? Currencies::Gold : Currencies::Cash);
    });
    // The first pack is the baseline for the discounts, so the store's order matters and that
    // pack's own discount is 0. With no packs the loop does not run, and front is not called on an
    // empty list.
    for (int index = 0; const KVB::ProductPtr& pack : packs)
        AddCard<IAPShopItem>(type).Init(pack, type, index++, DiscountOf(*pack, *packs.front()),
                                        Bind(&Shop(), &ShopPopupState::HandleIAPItemClick), ListsSale(type));
}

void ShopPopupView::AddCraneCards(const KVB::IAPStore& store) {
    const auto isCranes = [](const KVB::WEXAStoreProduct& pack) {
        return pack.Category == StoreProductCategory::Cranes;
    };
    for (int index = 0; const KVB::ProductPtr& pack : store.GetProducts(isCranes))
        AddCard<CraneShopItem>(ShopType::Shop_cranes)
            .Init(pack, Localization::Literal(pack->FormattedPrice), index++,
                  Bind(&Shop(), &ShopPopupState::HandleIAPItemClick));
}

void ShopPopupView::ShowBuildings(ShopType type) {
    // The cards in use are given back before the shelf changes, because InitBuildingItem looks up
    // buildings in whichever shelf is stored now.
    _recyclerView->PushInstances();
    _shelf = BuildingShelf::For(type);
    _recyclerView->Init(static_cast<int>(_shelf.buildings.size()), Bind(this, &ShopPopupView::InitBuildingItem));
}

bool ShopPopupView::InitBuildingItem(Engine::Object& instance, int index) {
    // An index outside the shelf gives false and leaves the card untouched. The comparison works
    // across signed and unsigned numbers without a conversion.
    if (index < 0 || std::cmp_greater_equal(index, _shelf.buildings.size()))
        return false;
    // Cards are reused while scrolling, so this one may later show another building.
    if (index == 0)
        _firstBuildingCard = instance;
    KVBBuilding& building = *_shelf.buildings[static_cast<std::size_t>(index)];
    // Relies on the shelf listing locked buildings last. With a first locked index of 5, cards 0
    // to 4 are open and those from 5 on are locked.
    instance.Require<BuildingShopItem>().Init(building, index >= _shelf.firstLockedIndex,
                                              Bind(&Shop(), &ShopPopupState::HandleBuildingItemClick),
                                              FestivalIconOf(building));
    return true;
}

void ShopPopupView::RememberScrollPosition(int tabIndex) {
    // The width is kept because a normalized position means another place once the list's length
    // changes.
    _lastScrollPositionsPerTab[tabIndex] = {_scrollView->Content().Size().x,
                                            FromReadingStart(_scrollView->NormalizedPosition())};
}

void ShopPopupView::RestoreScrollPosition(int tabIndex) {
    // Without this the width below would still be that of the list shown before.
    Engine::UI::Layout::Flush();
    // The list may have grown or shrunk since.
    const auto [oldWidth, position] = _lastScrollPositionsPerTab[tabIndex];
    const float width = _scrollView->Content().Size().x;
    // The old offset is scaled to the new width: 0.5 of 2000 is 1000, which is 0.4 of 2500. In a
    // list shrunk to 800 it would be 1.25 and is held at 1. A tab without a saved position has
    // zeros and starts at the beginning, and an empty list avoids the division.
    _scrollView->SetNormalizedPosition(FromReadingStart(width > 0 ? Math::Clamp01(position * oldWidth / width) : 0));
}
