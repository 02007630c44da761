/*
 * Shows the crane counter as free cranes over all cranes. _endValue is the total to reach and
 * _currentValue the total on show; a landing icon raises the first, and the tween then brings the
 * second up to it.
 */
#include "game/interface/currency/CraneCurrencyBarHUD.h"

#include "framework/localization/Localization.h"
#include "framework/localization/LocalizedText.h"
#include "game/interface/currency/CurrencyAnimator.h"
#include "game/world/buildings/KVBBuilderManager.h"

namespace KVB {

CraneCurrencyBarHUD::CraneCurrencyBarHUD(Tweening::Tweener& iconTweener, LocalizedText& currencyLabel)
    : CurrencyTweenHelper(iconTweener), _currencyLabel(currencyLabel) {}

void CraneCurrencyBarHUD::FlyingCurrencyFinishedPlaying(const TALMOEngine::CurrencyValue& earnedCurrency) {
    _endValue += earnedCurrency.Value();
    TweenTo(_currentValue, _endValue);
    BumpIcon();
}

void CraneCurrencyBarHUD::OnStart() {
    KVBBuilderManager& cranes = *KVBBuilderManager::Instance();
    // A change in the number of builds alters only the free part, so the same total is written
    // again.
    cranes.BuildCountChangedEvent += Bind(this, [this] { UpdateValue(_currentValue); });
    if (cranes.HasDeserialized())
        ShowCraneCount();
    else
        cranes.HasDeserializedEvent += Bind(this, &CraneCurrencyBarHUD::ShowCraneCount);
}

void CraneCurrencyBarHUD::UpdateValue(Decimal value) {
    _currentValue = value;
    // With 5 cranes and 2 builds the label reads 3/5. The floor of 0 covers a shown total that is
    // still below the number of builds.
    const Decimal free = std::max<Decimal>(value - KVBBuilderManager::Instance()->CurrentBuildCount(), 0);
    _currencyLabel->SetLocalizedString(
        Localization::Format("{0}/{1}", Localization::Integer(free), Localization::Integer(value)));
}

void CraneCurrencyBarHUD::ShowCraneCount() {
    KVBBuilderManager& cranes = *KVBBuilderManager::Instance();
    cranes.HasDeserializedEvent -= Bind(this, &CraneCurrencyBarHUD::ShowCraneCount);
    // Cranes in the air are added when they land: 5 owned with 1 flying starts at 4.
    _endValue = cranes.MaxBuildCount() - CurrencyAnimator::Instance()->AmountUnderWay(CurrencyAnimator::Crane);
    UpdateValue(_endValue);
}

} // namespace KVB
