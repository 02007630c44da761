#pragma once

#include "game/interface/popups/PopupBaseState.h"
#include "game/shop/ShopPopupRequests.h"
#include "game/shop/store/WEXAStoreProduct.h"

class KVBBuilding;

/// The shop: the store's packs, a crane for gold, and every building of the island.
class ShopPopupState final : public PopupBaseState {
public:
    /// In gold.
    static constexpr int GoldCraneCost = 29;

    void OpenPopup(const PopupRequest& request) override;
    void SwitchTab(KVBEnums::ShopMenuTabs tab);

    void HandleIAPItemClick(const KVB::ProductPtr& product);
    /// Opens the building's preview, or says why it cannot be built here.
    void HandleBuildingItemClick(KVBBuilding& building);
    void PurchaseGoldCrane();

    /// These two are for the buildings' tabs.
    void SetScrollingEnabled(bool enabled);
    void SetScrollPosition(float position);

private:
    void BuyGoldCrane();
    void OnGoldCranePaid(bool success, const TALMOEngine::Currencies& spent);
    void ShowCranes() { SwitchTab(KVBEnums::ShopMenuTabs::Cranes); }

    KVBEnums::ShopMenuTabs _lastOpenedTab = KVBEnums::ShopMenuTabs::Gold;
};
