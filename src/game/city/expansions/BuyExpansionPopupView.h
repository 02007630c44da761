#pragma once

#include "game/economy/currencies/Currencies.h"
#include "game/interface/popups/PopupBaseView.h"

class LocalizedText;

/// The offer of a block of land, with a button for each currency.
class BuyExpansionPopupView final : public PopupBaseView {
public:
    void Build() override;
    void SetPrice(const TALMOEngine::Currencies& price);
    /// Speaks of a stretch of sea rather than of land.
    void SetAtSea(bool atSea);

    void OnBuyWithGoldClicked();
    void OnBuyWithCashClicked();

private:
    Handle<LocalizedText> _body;
    Handle<LocalizedText> _goldPriceText;
    Handle<LocalizedText> _cashPriceText;
};
