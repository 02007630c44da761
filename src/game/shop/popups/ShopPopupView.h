#pragma once

#include "engine/ui/controls/ScrollView.h"
#include "game/interface/popups/PopupBaseView.h"
#include "game/shop/BuildingShelf.h"
#include "game/shop/ShopPopupRequests.h"

#include <map>

class LocalizedText;
class ShopItem;
class ShopPopupState;
namespace KVB {
class IAPStore;
class RecyclerGridLayoutGroup;
class TabView;
} // namespace KVB

/// The shop's seven tabs: three that show the store's cards on a strip, and four that show buildings in a grid.
class ShopPopupView final : public PopupBaseView {
public:
    void Build() override;
    void Init() override;
    using PopupBaseView::Close;
    using PopupBaseView::Open;
    void Open() override;
    void Close() override;

    void SwitchTab(KVBEnums::ShopMenuTabs tab, KVBEnums::ShopType type);
    void SetSaleIcons(bool goldSale, bool cashSale);
    /// Null unless buildings are on show. Only good while their list is scrolled to its start.
    Engine::Object* FirstBuildingCard() const { return _firstBuildingCard.Get(); }
    Engine::UI::ScrollView& BuildingScrollView() const { return *_scrollView; }

private:
    struct CachedScrollPosition {
        float ContentWidth = 0;
        float NormalizedHorizontalPosition = 0;
    };

    ShopPopupState& Shop() const;
    void OnTabIndexChanged(int oldIndex, int newIndex);
    /// The shop covers the HUD's counters, so it has its own.
    void ShowBalance();

    void UpdateIapItems();
    void AddCurrencyCards(const KVB::IAPStore& store, KVBEnums::ShopType type);
    void AddCraneCards(const KVB::IAPStore& store);
    template <class Card>
    Card& AddCard(KVBEnums::ShopType type);

    void ShowBuildings(KVBEnums::ShopType type);
    bool InitBuildingItem(Engine::Object& instance, int index);
    void RememberScrollPosition(int tabIndex);
    void RestoreScrollPosition(int tabIndex);

    Handle<LocalizedText> _cash;
    Handle<LocalizedText> _gold;
    Handle<KVB::TabView> _tabView;
    Handle<Engine::Object> _goldSaleIcon;
    Handle<Engine::Object> _cashSaleIcon;
    Handle<Engine::Object> _storeStrip;
    Handle<Engine::UI::ScrollView> _storeScrollView;
    Handle<Engine::Object> _iapItemsContainer;
    Handle<Engine::Object> _buildingItemsContainer;
    Handle<Engine::UI::ScrollView> _scrollView;
    Handle<KVB::RecyclerGridLayoutGroup> _recyclerView;

    std::multimap<KVBEnums::ShopType, Handle<ShopItem>> _sortedStoreProductViews;
    /// Of the store's lists, the one that is on show.
    std::optional<KVBEnums::ShopType> _shownList;
    std::map<int, CachedScrollPosition> _lastScrollPositionsPerTab;
    BuildingShelf _shelf;
    Handle<Engine::Object> _firstBuildingCard;
};
