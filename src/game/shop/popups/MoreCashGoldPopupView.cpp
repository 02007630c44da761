/*
 * Lays out the dialog once in Build and fills it anew on each Show with the text, the two
 * shortfalls and one button per option. Build binds the shop button to the state's GoToBank, while
 * each option brings its own action. Build has to run first, as it sets the handles that Show
 * writes through.
 */
#include "game/shop/popups/MoreCashGoldPopupView.h"

#include "framework/localization/Localization.h"
#include "game/analytics/Analytics.h"
#include "game/interface/kit/Kit.h"
#include "game/shop/popups/MoreCashGoldPopupState.h"

using namespace Kit;
using TALMOEngine::Currencies;

void MoreCashGoldPopupView::Build() {
    // The caller passes the address of a handle, which is filled with the amount's label when the
    // row is built.
    const auto shortage = [](const char* icon, Handle<LocalizedText>* amount) {
        return Row(Icon(icon, 56), Heading().Tint(Colors::Bad).As(amount)).Spacing(8);
    };
    const Action goToBank = Bind(&StateAs<MoreCashGoldPopupState>(), &MoreCashGoldPopupState::GoToBank);
    Dialog(
        *this, {.width = 660, .tone = Tone::Gold}, Title("missing_currency.title"), Body().As(&_body),
        Row(shortage("icons/cash", &_missingCash), shortage("icons/gold", &_missingGold)).Named("Missing").Spacing(32),
        Column().Named("Options").Spacing(6).As(&_options),
        TextButton(Tone::Blue, "icons/cart_small", "missing_currency.bank", goToBank).Named("Bank"))
        .Furnish(Owner());
}

void MoreCashGoldPopupView::Show(LocalizedString body, const Currencies& missing,
                                 const std::vector<BuyMoreCurrencyButton::BuyMoreCurrency>& options) {
    _body->SetLocalizedString(std::move(body));
    for (const auto& [currency, label] :
         {std::pair(Currencies::Cash, _missingCash), {Currencies::Gold, _missingGold}}) {
        // A shortfall is the coins still to get, so a fraction of one counts as one and never reads as none.
        label->SetLocalizedString(Localization::Integer(missing.GetValue(currency).Ceiling()));
        // The label's parent is the row that also holds the icon, so both vanish when nothing of
        // that currency is missing.
        label->Owner().Parent()->SetActive(missing.ContainsPositive(currency));
    }

    // Buttons of an earlier request go first, or their old options would stand beside the new
    // ones. Each is hidden before it is destroyed, so it is out of sight at once.
    for (Engine::Object& old : _options->Children()) {
        old.SetActive(false);
        old.Destroy();
    }
    _options->SetActive(!options.empty());
    for (const auto& option : options) {
        Engine::Build("Option", _options.Get(), [&](Engine::Object& object) {
            auto& button = object.Add<BuyMoreCurrencyButton>();
            button.Build();
            button.SetData(option);
        });
        // Offers in gold carry no store product, so only packs are reported as viewed.
        if (option.IsIAP())
            KVB::Analytics::IAPViewed(option.StoreProduct->Identifier);
    }
}
