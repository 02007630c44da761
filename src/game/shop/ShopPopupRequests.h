#pragma once

#include "base/Delegate.h"
#include "game/economy/currencies/Currencies.h"
#include "game/interface/popups/PopupRequest.h"

namespace KVBEnums {

/// In the order of the tab bar.
enum class ShopMenuTabs { Gold, Cash, Cranes, Residential, Commercial, Community, Decorations };

} // namespace KVBEnums

/// Asks for the shop, once no other popup is open.
class ShopPopupRequest final : public PopupRequest {
public:
    explicit ShopPopupRequest(KVBEnums::ShopMenuTabs tab, bool reopenLastTab = false);

    KVBEnums::ShopMenuTabs Tab() const { return _tab; }
    /// In place of `Tab`.
    bool ReopenLastTab() const { return _reopenLastTab; }

private:
    KVBEnums::ShopMenuTabs _tab;
    bool _reopenLastTab;
};

/// Offers ways to pay a price that the balance does not cover, over whatever popup is open.
class MoreCashGoldPopupRequest final : public PopupRequest {
public:
    /// Whether the price was paid, and with what.
    using Callback = Delegate<void(bool, const TALMOEngine::Currencies&)>;

    /// `maxGoldPrice` is the gold that replaces the whole price; 0 when gold cannot.
    MoreCashGoldPopupRequest(TALMOEngine::Currencies purchasePrice, int maxGoldPrice, Callback purchaseCallback);

    const TALMOEngine::Currencies& PurchasePrice() const { return _purchasePrice; }
    int MaxGoldPrice() const { return _maxGoldPrice; }
    const Callback& PurchaseCallback() const { return _purchaseCallback; }

private:
    TALMOEngine::Currencies _purchasePrice;
    int _maxGoldPrice;
    Callback _purchaseCallback;
};
