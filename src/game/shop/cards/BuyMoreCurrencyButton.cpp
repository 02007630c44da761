/*
 * Builds a row that pairs an explanation with a button showing up to two amounts, then fills it
 * from one way to pay. `Build` binds the handles that `SetData` writes through, so it has to run
 * first. `SetData` keeps the data, and a tap hands that same data to its callback.
 */
#include "game/shop/cards/BuyMoreCurrencyButton.h"

#include "framework/localization/Localization.h"
#include "game/interface/kit/Kit.h"
#include "game/shell/assets/UISpriteAssetCollection.h"

using namespace Kit;
using TALMOEngine::Currencies;

void BuyMoreCurrencyButton::Build() {
    const Nodes amounts{Icon({}, 32).As(&_icon1), Outlined().As(&_amount1Label),
                        Icon("icons/gold_small", 32).As(&_icon2), Outlined().As(&_amount2Label)};
    Card(Tone::Cream, Row(Body().Align(Anchor::MiddleLeft).EqualWidth().As(&_explanation),
                          ButtonOf(Tone::Gold, amounts, Bind(this, &BuyMoreCurrencyButton::OnButtonClicked))
                              .Named("Choose")
                              .As(&_face)
                              .MinWidth(280)))
        .Padding({20, 10, 10, 12})
        .Furnish(Owner());
}

void BuyMoreCurrencyButton::SetData(BuyMoreCurrency data) {
    using namespace Localization;
    using enum KVBEnums::UISpriteType;
    _data = std::move(data);
    // Cash takes the first slot when there is any, and gold moves up into it otherwise. Cash 500
    // with gold 3 reads "500", the price text and "+", then 3 in the second slot; gold 3 alone
    // reads 3 in the first, and the second is hidden.
    const bool hasCash = _data.Currency.Contains(Currencies::Cash);
    const bool hasBoth = hasCash && _data.Currency.Contains(Currencies::Gold);
    const LocalizedString gold = Integer(_data.Currency.GetValue(Currencies::Gold));

    _amount1Label->SetLocalizedString(Concat(hasCash ? Integer(_data.Currency.GetValue(Currencies::Cash)) : gold,
                                             _data.Price, hasBoth ? Literal("+") : EmptyLocalizedString));
    _icon1->SetSprite(UISpriteAssetCollection::Instance()->GetAsset(hasCash ? CashSmall : GoldSmallest));
    _amount2Label->SetLocalizedString(gold);
    _amount2Label->Owner().SetActive(hasBoth);
    _icon2->Owner().SetActive(hasBoth);

    // The same word names the object and ends the text's key, as in "missing_currency.buy_pack",
    // so renaming one here needs a matching key. A store product decides it before the currencies
    // are looked at.
    const std::string way = _data.IsIAP() ? "buy_pack" : hasBoth ? "pay_rest_in_gold" : "pay_in_gold";
    Owner().SetName(way);
    _explanation->SetLocalizedString(Key("missing_currency." + way));
    _face->SetSprite(SpriteOf("button", _data.IsIAP() ? Tone::Green : Tone::Gold));
}
