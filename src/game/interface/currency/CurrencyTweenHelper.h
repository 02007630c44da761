#pragma once

#include "framework/tweening/TweenHelper.h"
#include "game/economy/currencies/CurrencyValue.h"

namespace Tweening {
class Tweener;
}

namespace KVB {

/// Base of the HUD's counters. They count up only when a flying icon lands on them.
class CurrencyTweenHelper : public TweenHelper {
public:
    virtual void FlyingCurrencyFinishedPlaying(const TALMOEngine::CurrencyValue& earnedCurrency) = 0;

protected:
    /// `iconTweener` bumps the counter's icon.
    explicit CurrencyTweenHelper(Tweening::Tweener& iconTweener);

    void BumpIcon();

private:
    Handle<Tweening::Tweener> _iconTweener;
};

} // namespace KVB
