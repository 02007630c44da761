#pragma once

#include "game/economy/currencies/Currencies.h"
#include "game/interface/currency/CurrencyTweenHelper.h"

class LocalizedText;

namespace KVB {

/// The cash counter or the gold counter. Spending shows at once, and earnings when their icon lands.
class CurrencyBarHUD final : public CurrencyTweenHelper {
public:
    /// In percent of the usual amount.
    static constexpr int SaleAmount = 200;

    CurrencyBarHUD(std::string_view currencyType, Tweening::Tweener& iconTweener, LocalizedText& currencyLabel,
                   Engine::Object& saleBannerRoot, LocalizedText& saleAmount);

    void EnableSale();
    void DisableSale();

    void FlyingCurrencyFinishedPlaying(const TALMOEngine::CurrencyValue& earnedCurrency) override;

private:
    void OnStart() override;
    void UpdateValue(Decimal value) override;
    void OnBalanceChanged(const TALMOEngine::Currencies& oldBalance, const TALMOEngine::Currencies& newBalance,
                          const Tracked* earnSource);
    void Count(Decimal change);

    std::string _currencyType;
    Handle<LocalizedText> _currencyLabel;
    Handle<Engine::Object> _saleBannerRoot;
    Handle<LocalizedText> _saleAmount;
    Decimal _currentValue;
    Decimal _endValue;
};

} // namespace KVB
