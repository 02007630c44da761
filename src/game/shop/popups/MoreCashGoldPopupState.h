#pragma once

#include "game/interface/popups/PopupBaseState.h"
#include "game/shop/ShopPopupRequests.h"
#include "game/shop/cards/BuyMoreCurrencyButton.h"

/// Says what is missing of a price, and offers a pack that covers it or gold in place of cash. However it closes, the
/// caller is answered exactly once. Buying a pack counts as not paying: the player then makes the purchase anew.
class MoreCashGoldPopupState final : public PopupBaseState {
public:
    using Option = BuyMoreCurrencyButton::BuyMoreCurrency;

    void OpenPopup(const PopupRequest& request) override;
    using PopupBaseState::Leave;
    void Leave(State* newState, bool closeView) override;

    void TryBuyAndClosePopup(Option option);
    /// Leaves for the shop.
    void GoToBank();

private:
    TALMOEngine::Currencies Missing() const;
    std::vector<Option> Options();
    void Answer(bool success, const TALMOEngine::Currencies& spent);

    TALMOEngine::Currencies _purchasePrice;
    int _maxGoldPrice = 0;
    MoreCashGoldPopupRequest::Callback _purchaseCallback;
};
