#pragma once

#include "game/interface/currency/CurrencyTweenHelper.h"

class LocalizedText;

namespace KVB {

/// Shows how many of the player's cranes are free, and how many there are.
class CraneCurrencyBarHUD final : public CurrencyTweenHelper {
public:
    CraneCurrencyBarHUD(Tweening::Tweener& iconTweener, LocalizedText& currencyLabel);

    void FlyingCurrencyFinishedPlaying(const TALMOEngine::CurrencyValue& earnedCurrency) override;

private:
    void OnStart() override;
    void UpdateValue(Decimal value) override;
    void ShowCraneCount();

    Handle<LocalizedText> _currencyLabel;
    Decimal _currentValue;
    Decimal _endValue;
};

} // namespace KVB
