/*
 * Turns one missing amount into a popup request whose title names the currency and whose text adds
 * how much of it is needed.
 */
#include "game/festival/wallet/FestivalInsufficientCurrencyPopupRequest.h"

#include "framework/localization/Localization.h"
#include "game/festival/assets/FestivalCurrencyAssetCollection.h"

namespace KVBFestivalSystem {

GenericPopupRequest FestivalInsufficientCurrencyPopupRequest(const FestivalCurrency& missingCurrency,
                                                             Action onCloseAction) {
    namespace Localization = KVB::Translation::Localization;
    // The name is looked up once and put into both the title and the text, so they agree.
    const LocalizedString name = Localization::Key(EnumExtentions::ToLocalizationKey(missingCurrency.CurrencyType()));
    // The collection may not be available; the message is then still shown, with an empty sprite
    // in place of the icon.
    const FestivalCurrencyAssetCollection* icons = FestivalCurrencyAssetCollection::InstanceIfAvailable();
    return GenericPopupRequest(Localization::Format(Localization::Key("insufficient_currency"), name),
                               Localization::Format(Localization::Key("need_more_currency"),
                                                    Localization::Integer(missingCurrency.Amount()), name),
                               Localization::Key("ok"), {}, icons ? icons->GetAsset(missingCurrency) : Engine::Sprite(),
                               onCloseAction, {}, onCloseAction, true, false);
}

} // namespace KVBFestivalSystem
