/*
 * Lays out the offer and passes taps on. `Build` must run first, since it fills the text handles
 * that `SetPrice` and `SetAtSea` write to. Each button only names its currency to the state, which
 * looks up the amount itself.
 */
#include "game/city/expansions/BuyExpansionPopupView.h"

#include "framework/localization/Localization.h"
#include "framework/localization/LocalizedText.h"
#include "game/city/expansions/BuyExpansionPopupState.h"
#include "game/interface/kit/Kit.h"

using namespace Kit;
using TALMOEngine::Currencies;

void BuyExpansionPopupView::Build() {
    const Node cash = PriceButton(Tone::Green, "icons/cash", Bind(this, &BuyExpansionPopupView::OnBuyWithCashClicked));
    const Node gold = PriceButton(Tone::Gold, "icons/gold", Bind(this, &BuyExpansionPopupView::OnBuyWithGoldClicked));
    // The `As` calls tie the body and both price texts to the members; the prices get their
    // amounts only in `SetPrice`.
    Dialog(*this, {.width = 600, .tone = Tone::Green}, Title("buy_expansion_title"),
           Inset(Row(Icon("icons/expansion_big", 136), Body("buy_expansion_body").As(&_body).Grow()).Spacing(16)),
           Row(cash.Named("BuyWithCash").As(&_cashPriceText).MinWidth(210), Line("buy_expansion_or"),
               gold.Named("BuyWithGold").As(&_goldPriceText).MinWidth(170))
               .Spacing(18))
        .Furnish(Owner());
}

void BuyExpansionPopupView::SetPrice(const Currencies& price) {
    _goldPriceText->SetLocalizedString(Localization::Integer(price.GetValue(Currencies::Gold)));
    _cashPriceText->SetLocalizedString(Localization::Integer(price.GetValue(Currencies::Cash)));
}

// Either text may be set, so a call with false brings back the one that `Build` began with.
void BuyExpansionPopupView::SetAtSea(bool atSea) {
    _body->SetLocalizedString(Localization::Key(atSea ? "buy_expansion_body_sea" : "buy_expansion_body"));
}

void BuyExpansionPopupView::OnBuyWithGoldClicked() {
    StateAs<BuyExpansionPopupState>().BuyWith(Currencies::Gold);
}

void BuyExpansionPopupView::OnBuyWithCashClicked() {
    StateAs<BuyExpansionPopupState>().BuyWith(Currencies::Cash);
}
