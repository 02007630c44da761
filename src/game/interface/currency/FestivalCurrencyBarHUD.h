#pragma once

#include "game/interface/currency/CurrencyTweenHelper.h"

namespace KVB {

/// The festival button, as the place where festival currencies land. It shows no number: it bumps for each one.
class FestivalCurrencyBarHUD final : public CurrencyTweenHelper {
public:
    explicit FestivalCurrencyBarHUD(Tweening::Tweener& iconTweener) : CurrencyTweenHelper(iconTweener) {}

    void FlyingCurrencyFinishedPlaying(const TALMOEngine::CurrencyValue& /*earnedCurrency*/) override { BumpIcon(); }

private:
    void UpdateValue(Decimal /*value*/) override {}
};

} // namespace KVB
