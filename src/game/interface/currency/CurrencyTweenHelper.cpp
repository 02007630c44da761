/*
 * Sets one counting time for the HUD's counters and restarts the icon's bump from its beginning at
 * each call.
 */
#include "game/interface/currency/CurrencyTweenHelper.h"

#include "framework/tweening/Tweener.h"

namespace KVB {

constexpr float CountingTime = 0.6f;

CurrencyTweenHelper::CurrencyTweenHelper(Tweening::Tweener& iconTweener)
    : TweenHelper(CountingTime), _iconTweener(iconTweener) {}

void CurrencyTweenHelper::BumpIcon() {
    _iconTweener->StopAndReset();
    _iconTweener->Play();
}

} // namespace KVB
