/*
 * Lays out a character's speech with the offer inside it, and fills both from the conversion
 * properties. Build has to come before UpdateInfo, which writes through the handles that Build
 * binds. A click is passed to the popup state, which does the paying.
 */
#include "game/festival/popups/characters/FestivalCommercialConversionPopupView.h"

#include "framework/localization/Localization.h"
#include "game/festival/activities/FestivalCommercialConversion.h"
#include "game/festival/assets/FestivalCurrencyAssetCollection.h"
#include "game/festival/popups/characters/FestivalCommercialConversionPopupState.h"
#include "game/interface/kit/Kit.h"

namespace KVBFestivalSystem {

using namespace Kit;
namespace L = Localization;

void FestivalCommercialConversionPopupView::Build() {
    const Node offer =
        Row(Line("festival.makes"), Icon({}, 48).Named("Profit").As(&_profitCurrencyIcon), Spacer(),
            PriceButton(Tone::Green, {}, Bind(this, &FestivalCommercialConversionPopupView::OnConvertClicked))
                .Named("Convert")
                .As(&_convertCostIcon, "Icon")
                .As(&_convertCostLabel))
            .Spacing(10);
    Dialog(*this, {.width = 720, .tone = Tone::Purple}, Title("festival.conversion_title"), _speech.Describe(offer))
        .Furnish(Owner());
}

void FestivalCommercialConversionPopupView::UpdateInfo(const FestivalCommercialConversionProperties& props) {
    // The message is optional, so EmptyLocalizedString stands in when the properties have none.
    _speech.Show(props.Character(),
                 props.ConversionMessage() ? props.ConversionMessage()->FormattedMessage() : L::EmptyLocalizedString);
    const FestivalCurrencyAssetCollection& sprites = *FestivalCurrencyAssetCollection::Instance();
    _profitCurrencyIcon->SetSprite(sprites.GetAsset(props.WalletCurrency()));
    _convertCostIcon->SetSprite(sprites.GetAsset(props.ConversionCost()));
    _convertCostLabel->SetLocalizedString(L::Integer(props.ConversionCost().Amount()));
}

void FestivalCommercialConversionPopupView::OnConvertClicked() {
    auto* state = dynamic_cast<FestivalCommercialConversionPopupState*>(PopupState());
    // The conversion is tested last because it spends currency: a closed state or a building that
    // cannot convert stops the click before that. On false the popup stays open here, and the
    // state closes it if the player goes on to the exchange.
    if (state && !state->Closed() && state->CanConvertToFestivalBuilding() && state->ConvertToFestivalBuilding())
        OnCloseClicked();
}

} // namespace KVBFestivalSystem
