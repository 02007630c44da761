/*
 * Decides what the shop shows and what a tap in it leads to, while the view does the drawing. Each
 * change of tab goes through SwitchTab, which picks the list for the tab, reports it and remembers
 * it for a later reopening. Packs go to the store's purchase handler and buildings to a popup of
 * their own. The crane for gold takes several steps: a check of the balance, a confirmation, the
 * payment, and only then the crane.
 */
#include "game/shop/popups/ShopPopupState.h"

#include "base/Enum.h"
#include "framework/localization/Localization.h"
#include "game/analytics/Analytics.h"
#include "game/city/buildings/KVBBuilding.h"
#include "game/economy/KVBGameState.h"
#include "game/economy/stats/KVBGameStats.h"
#include "game/interface/buildings/BuildingPopupRequest.h"
#include "game/interface/popups/GenericPopupRequest.h"
#include "game/interface/popups/PopupManager.h"
#include "game/shop/KVBSaleManager.h"
#include "game/shop/popups/ShopPopupView.h"
#include "game/shop/store/KVBStoreManager.h"
#include "game/world/buildings/KVBBuilderManager.h"

namespace {

using KVBEnums::ShopMenuTabs;
using KVBEnums::ShopType;
using Localization::Format;
using Localization::Integer;
using Localization::Key;
using TALMOEngine::Currencies;

KVBSaleManager::Sale CurrentSale() {
    // Without a sale manager a default sale stands in, so that callers need no check of their own.
    return KVBSaleManager::IsAvailable() ? KVBSaleManager::Instance()->CurrentSale() : KVBSaleManager::Sale();
}

ShopType ListOf(ShopMenuTabs tab) {
    switch (tab) {
    // The sale is looked up on each call, so a list chosen before a sale began or ended is not
    // updated until the tab is switched again.
    case ShopMenuTabs::Gold: return CurrentSale().Gold() ? ShopType::Shop_goldSale : ShopType::Shop_gold;
    case ShopMenuTabs::Cash: return CurrentSale().Cash() ? ShopType::Shop_cashSale : ShopType::Shop_cash;
    case ShopMenuTabs::Cranes: return ShopType::Shop_cranes;
    case ShopMenuTabs::Residential: return ShopType::Shop_residential;
    case ShopMenuTabs::Commercial: return ShopType::Shop_commercial;
    case ShopMenuTabs::Community: return ShopType::Shop_community;
    // Any tab not named above, not just the decorations, ends up with this list.
    default: return ShopType::Shop_decorations;
    }
}

Currencies GoldCranePrice() {
    return {Currencies::Gold, ShopPopupState::GoldCraneCost};
}

} // namespace

void ShopPopupState::OpenPopup(const PopupRequest& request) {
    const auto& shop = dynamic_cast<const ShopPopupRequest&>(request);
    SwitchTab(shop.ReopenLastTab() ? _lastOpenedTab : shop.Tab());
    ViewAs<ShopPopupView>().SetSaleIcons(CurrentSale().Gold(), CurrentSale().Cash());
}

void ShopPopupState::SwitchTab(ShopMenuTabs tab) {
    // Relies on the enum placing gold, cash and cranes before the tabs of buildings. The view
    // splits its tabs by the same comparison.
    if (tab <= ShopMenuTabs::Cranes)
        KVBGameStats::Instance()->AddNumberOfCurrencyMenuWatched(1);
    KVB::Analytics::ScreenView(fmt::format("shop_{}", Enum::NameOf(ListOf(tab))));
    ViewAs<ShopPopupView>().SwitchTab(tab, ListOf(tab));
    _lastOpenedTab = tab;
}

void ShopPopupState::HandleIAPItemClick(const KVB::ProductPtr& product) {
    if (!Closed())
        KVBStoreManager::Instance()->PurchaseHandler().InitiatePurchase(product);
}

void ShopPopupState::HandleBuildingItemClick(KVBBuilding& building) {
    if (Closed())
        return;
    PopupManager& popups = *PopupManager::Instance();
    // An obstacle that is not empty is the reason shown to the player, and the preview is then not
    // opened.
    if (const LocalizedString obstacle = BuildingShelf::ObstacleFor(building.Tile().RequiredGridType()))
        popups.RequestPopup(GenericPopupRequest::GetOkPopup(Key("build"), obstacle, {}, {}, true, false));
    else
        popups.RequestPopup(BuildingPopupRequest(building, KVBEnums::BuildingPopupContent::Preview));
}

void ShopPopupState::PurchaseGoldCrane() {
    if (Closed() || !KVBGameState::IsAvailable())
        return;
    // A balance of 28 leads to the shortage popup and one of exactly 29 to the confirmation. The 0
    // is the highest gold price in place of cash, so that popup offers no exchange and at most a
    // pack.
    if (KVBGameState::Instance()->Balance().GetValue(Currencies::Gold) < GoldCraneCost) {
        ClosePopup(Bind(this, [this] {
            PopupManager::Instance()->RequestPopup(
                MoreCashGoldPopupRequest(GoldCranePrice(), 0, Bind(this, &ShopPopupState::ShowCranes)));
        }));
    } else if (KVBBuilderManager::IsAvailable()) {
        // Nothing is spent yet. The payment starts from the confirming button, through
        // BuyGoldCrane.
        PopupManager::Instance()->RequestPopup(
            GenericPopupRequest(Localization::EmptyLocalizedString,
                                Format(Key("crane_purchase_confirm"), Integer(GoldCraneCost)), Key("ok"),
                                Key("confirmspend.no_thanks"), {}, Bind(this, &ShopPopupState::BuyGoldCrane), {}, {},
                                true, false)
                .SetGreenPaysGold(true));
    }
}

void ShopPopupState::SetScrollingEnabled(bool enabled) {
    ViewAs<ShopPopupView>().BuildingScrollView().SetInteractable(enabled);
}

void ShopPopupState::SetScrollPosition(float position) {
    // The position is passed on as it is, without the turn for right-to-left languages that the
    // view gives its own remembered positions.
    ViewAs<ShopPopupView>().BuildingScrollView().SetNormalizedPosition(position);
}

void ShopPopupState::BuyGoldCrane() {
    // The balance may have changed while the confirmation was open, so the outcome of the payment
    // decides, not the earlier check.
    KVBGameState::Instance()->SpendCurrencies(GoldCranePrice(), Bind(this, &ShopPopupState::OnGoldCranePaid));
}

void ShopPopupState::OnGoldCranePaid(bool success, const Currencies& spent) {
    if (!success)
        return;
    KVBBuilderManager& cranes = *KVBBuilderManager::Instance();
    // Added before the message is put together, because its text quotes the number of cranes from
    // the same manager.
    cranes.AddCranes(1, false);
    PopupManager::Instance()->RequestPopup(GenericPopupRequest::GetOkPopup(
        Localization::EmptyLocalizedString, Format(Key("crane_purchased"), Integer(cranes.MaxBuildCount())), {},
        Bind(this, &ShopPopupState::ShowCranes), true, false));
    // Counts the gold reported as spent instead of the fixed price.
    KVBGameStats::Instance()->AddGoldSpent_CranePurchase(spent.GetValue(Currencies::Gold).ToInt32());
}
