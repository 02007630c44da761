#pragma once

#include "engine/ui/graphics/Image.h"
#include "framework/localization/LocalizedText.h"
#include "game/shop/store/WEXAStoreProduct.h"

/// One way to come by a price that the balance does not cover.
class BuyMoreCurrencyButton final : public Engine::Component {
public:
    struct BuyMoreCurrency {
        bool IsIAP() const { return StoreProduct != nullptr; }

        /// Null for paying with what the player has.
        KVB::ProductPtr StoreProduct;
        /// What the pack gives, or what is paid.
        TALMOEngine::Currencies Currency;
        /// Follows the amount.
        LocalizedString Price;
        Delegate<void(const BuyMoreCurrency&)> Callback;
    };

    void Build();

    const BuyMoreCurrency& Data() const { return _data; }
    void SetData(BuyMoreCurrency data);
    void OnButtonClicked() const { _data.Callback(_data); }

private:
    Handle<LocalizedText> _explanation;
    Handle<Engine::UI::Image> _face;
    Handle<LocalizedText> _amount1Label;
    Handle<Engine::UI::Image> _icon1;
    Handle<LocalizedText> _amount2Label;
    Handle<Engine::UI::Image> _icon2;
    BuyMoreCurrency _data;
};
