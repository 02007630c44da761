#pragma once

#include "game/interface/popups/PopupBaseView.h"
#include "game/shop/cards/BuyMoreCurrencyButton.h"

/// Shows what is missing, a button for each way out, and one that leads to the shop.
class MoreCashGoldPopupView final : public PopupBaseView {
public:
    void Build() override;
    void Show(LocalizedString body, const TALMOEngine::Currencies& missing,
              const std::vector<BuyMoreCurrencyButton::BuyMoreCurrency>& options);

private:
    Handle<LocalizedText> _body;
    Handle<LocalizedText> _missingCash;
    Handle<LocalizedText> _missingGold;
    Handle<Engine::Object> _options;
};
