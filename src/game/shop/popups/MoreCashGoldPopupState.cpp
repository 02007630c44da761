/*
 * Turns a price that the player cannot pay into a message, the missing amounts and a list of ways
 * out. OpenPopup stores the request first, because Missing and Options work from the stored price
 * and the balance of the moment, and then hands their results to the view. The player's choice
 * comes back through TryBuyAndClosePopup or GoToBank. Answer takes the stored callback out before
 * calling it, so the false that Leave sends cannot follow a true for the same request.
 */
#include "game/shop/popups/MoreCashGoldPopupState.h"

#include "framework/localization/Localization.h"
#include "game/analytics/Analytics.h"
#include "game/economy/KVBGameState.h"
#include "game/economy/currencies/GoldCostUtility.h"
#include "game/economy/stats/KVBGameStats.h"
#include "game/interface/popups/PopupManager.h"
#include "game/shop/KVBSaleManager.h"
#include "game/shop/popups/MoreCashGoldPopupView.h"
#include "game/shop/store/KVBStoreManager.h"

namespace {

using TALMOEngine::Currencies;
constexpr std::string_view Cash = Currencies::Cash;
constexpr std::string_view Gold = Currencies::Gold;

LocalizedString DescribeShortage(const Currencies& missing) {
    // Gold picks the text first and cash only widens it. When neither is missing, the text is
    // empty.
    if (missing.ContainsPositive(Gold))
        return Localization::Key(missing.ContainsPositive(Cash) ? "you_need_more_gold_and_cash" : "you_need_more_gold");
    return missing.ContainsPositive(Cash) ? Localization::Key("you_need_more_cash")
                                          : Localization::EmptyLocalizedString;
}

/// Whether the shop has the pack on its shelves at this moment.
bool IsOnOffer(const KVB::WEXAStoreProduct& pack) {
    const KVBSaleManager::Sale& sale = KVBSaleManager::Instance()->CurrentSale();
    // Each currency in the pack must agree with its own sale. While only cash is on sale, a sale
    // pack of cash passes and a regular one fails, but a pack of gold must be a regular one.
    return (pack.IsSale() || pack.Category == KVBEnums::StoreProductCategory::Shop) &&
           (!pack.Currencies.ContainsApproximate(Cash) || pack.IsSale() == sale.Cash()) &&
           (!pack.Currencies.ContainsApproximate(Gold) || pack.IsSale() == sale.Gold());
}

/// The smallest that holds more than is missing of the currency that is missed most; null when there is none.
KVB::ProductPtr PackFor(const Currencies& missing) {
    // The bare amounts are compared, not their worth, and a tie goes to gold. With 5 gold and 300
    // cash missing, the pack is chosen by its cash.
    const std::string_view currency = missing.GetValue(Gold) >= missing.GetValue(Cash) ? Gold : Cash;
    const auto amountIn = [currency](const KVB::ProductPtr& pack) { return pack->Currencies.GetValue(currency); };
    const KVB::IAPStore* store = KVBStoreManager::Instance()->Store();
    std::vector<KVB::ProductPtr> packs = store ? store->GetProducts(IsOnOffer) : std::vector<KVB::ProductPtr>();
    // A pack that holds exactly the missing amount is dropped too. With 100 missing and packs of
    // 100, 250 and 600, the 250 one is returned.
    std::erase_if(packs, [&](const KVB::ProductPtr& pack) { return amountIn(pack) <= missing.GetValue(currency); });
    return packs.empty() ? nullptr : std::ranges::min(packs, {}, amountIn);
}

} // namespace

void MoreCashGoldPopupState::OpenPopup(const PopupRequest& request) {
    const auto& shortage = dynamic_cast<const MoreCashGoldPopupRequest&>(request);
    KVB::Analytics::ScreenView(shortage.MaxGoldPrice() <= 0 ? "go_to_bank" : "buy_for_gold");
    // A popup that lay covered can be handed a second request.
    Answer(false, {});
    // Stored only after the earlier request was answered, or that answer would go to the new
    // caller.
    _purchasePrice = shortage.PurchasePrice();
    _maxGoldPrice = shortage.MaxGoldPrice();
    _purchaseCallback = shortage.PurchaseCallback();
    ViewAs<MoreCashGoldPopupView>().Show(DescribeShortage(Missing()), Missing(), Options());
}

void MoreCashGoldPopupState::Leave(State* newState, bool closeView) {
    PopupBaseState::Leave(newState, closeView);
    // Does nothing to a purchase in gold that went through, since its callback was already taken.
    Answer(false, {});
}

void MoreCashGoldPopupState::TryBuyAndClosePopup(Option option) {
    if (Closed())
        return;
    // The lambda holds its own pointer to the pack, as the option is gone by the time this method
    // has returned.
    if (option.IsIAP())
        return ClosePopup(
            [pack = option.StoreProduct] { KVBStoreManager::Instance()->PurchaseHandler().InitiatePurchase(pack); });

    if (KVBGameState::Instance()->SpendCurrencies(option.Currency, _maxGoldPrice, {})) {
        KVBGameStats::Instance()->AddGoldSpent_CashExchange(option.Currency.GetValue(Gold).ToInt32());
        // Must come before ClosePopup, because Leave would otherwise answer false first. If the
        // spending fails, the popup closes all the same and that false is what the caller gets.
        Answer(true, option.Currency);
    }
    ClosePopup();
}

void MoreCashGoldPopupState::GoToBank() {
    if (Closed())
        return;
    // Gold wins when both currencies are missing.
    const auto tab = Missing().ContainsPositive(Gold) ? KVBEnums::ShopMenuTabs::Gold : KVBEnums::ShopMenuTabs::Cash;
    PopupManager::Instance()->CloseRecursive(true);
    PopupManager::Instance()->RequestPopup(ShopPopupRequest(tab));
}

Currencies MoreCashGoldPopupState::Missing() const {
    return KVBGameState::Instance()->Balance().MissingCurrencies(_purchasePrice);
}

std::vector<MoreCashGoldPopupState::Option> MoreCashGoldPopupState::Options() {
    std::vector<Option> options;
    const auto choose = Bind(this, &MoreCashGoldPopupState::TryBuyAndClosePopup);
    if (const KVB::ProductPtr pack = PackFor(Missing()))
        options.push_back(
            {pack, pack->Currencies, Localization::Literal(fmt::format(" ({})", pack->FormattedPrice)), choose});
    // Gold can only stand in for cash, so a price without cash, or a request with no gold price,
    // leaves at most the pack.
    if (!_purchasePrice.Contains(Cash) || _maxGoldPrice <= 0)
        return options;

    const Currencies balance = KVBGameState::Instance()->Balance();
    // Leaves out an offer whose gold the player does not have, so a button never leads to another
    // shortage of gold.
    const auto offer = [&](const Currencies& cost) {
        if (cost.GetValue(Gold) <= balance.GetValue(Gold))
            options.push_back({nullptr, cost, Localization::EmptyLocalizedString, choose});
    };
    const Decimal cash = balance.GetValue(Cash);
    const Decimal cashPrice = _purchasePrice.GetValue(Cash);
    // With no cash at all the mixed offer would only repeat the one in gold alone, and with enough
    // cash there is nothing to replace. For 300 cash against a price of 1000, it takes the 300 and
    // asks gold for the other 700.
    if (cash > 0 && cash < cashPrice)
        offer({{Cash, cash}, {Gold, GoldCostUtility::GetGoldCostForMissingCash(cash, cashPrice, _maxGoldPrice)}});
    offer(Currencies(Gold, _maxGoldPrice));
    return options;
}

void MoreCashGoldPopupState::Answer(bool success, const Currencies& spent) {
    std::exchange(_purchaseCallback, {})(success, spent);
}
