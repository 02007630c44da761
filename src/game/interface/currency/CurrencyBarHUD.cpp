/*
 * Runs a counter for one currency. Losses are taken from the balance event as they happen, while
 * gains wait for their icon to land; both go through Count, which moves _endValue and tweens the
 * shown _currentValue towards it. The sale banner is switched separately.
 */
#include "game/interface/currency/CurrencyBarHUD.h"

#include "framework/localization/Localization.h"
#include "framework/localization/LocalizedText.h"
#include "game/economy/KVBGameState.h"
#include "game/interface/currency/CurrencyAnimator.h"

using TALMOEngine::Currencies;

namespace KVB {

CurrencyBarHUD::CurrencyBarHUD(std::string_view currencyType, Tweening::Tweener& iconTweener,
                               LocalizedText& currencyLabel, Engine::Object& saleBannerRoot, LocalizedText& saleAmount)
    : CurrencyTweenHelper(iconTweener), _currencyType(currencyType), _currencyLabel(currencyLabel),
      _saleBannerRoot(saleBannerRoot), _saleAmount(saleAmount) {}

void CurrencyBarHUD::EnableSale() {
    _saleBannerRoot->SetActive(true);
    _saleAmount->SetLocalizedString(Localization::Percentage(SaleAmount));
}

void CurrencyBarHUD::DisableSale() {
    _saleBannerRoot->SetActive(false);
}

void CurrencyBarHUD::FlyingCurrencyFinishedPlaying(const TALMOEngine::CurrencyValue& earnedCurrency) {
    Count(earnedCurrency.Value());
    BumpIcon();
}

void CurrencyBarHUD::OnStart() {
    KVBGameState& game = *KVBGameState::Instance();
    game.BalanceChangedEvent += Bind(this, &CurrencyBarHUD::OnBalanceChanged);
    // What is in the air is part of the balance already, and will be counted when it lands.
    _endValue = game.Balance().GetValue(_currencyType) - CurrencyAnimator::Instance()->AmountUnderWay(_currencyType);
    UpdateValue(_endValue);
}

void CurrencyBarHUD::UpdateValue(Decimal value) {
    _currentValue = value;
    _currencyLabel->SetLocalizedString(Localization::Integer(value));
}

void CurrencyBarHUD::OnBalanceChanged(const Currencies& oldBalance, const Currencies& newBalance, const Tracked*) {
    // Gains are left out because their icon will bring them; counting them here too would add them
    // twice.
    if (const Decimal change = newBalance.GetValue(_currencyType) - oldBalance.GetValue(_currencyType); change < 0)
        Count(change);
}

void CurrencyBarHUD::Count(Decimal change) {
    // A change may come during a tween: on the way from 100 to 150, spending 30 when 110 is shown
    // makes the counter run from 110 to 120.
    _endValue += change;
    TweenTo(_currentValue, _endValue);
}

} // namespace KVB
