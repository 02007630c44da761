/*
 * Ties the conversion offer to one shop: OpenPopup takes the building from the request and fills
 * the view, whose button then comes back here to check and to convert. The building is held by
 * handle, so both of those calls answer false once it is gone.
 */
#include "game/festival/popups/characters/FestivalCommercialConversionPopupState.h"

#include "game/city/commerce/CommercialFestivalBuilding.h"
#include "game/festival/popups/characters/FestivalCommercialConversionPopupRequest.h"
#include "game/festival/popups/characters/FestivalCommercialConversionPopupView.h"
#include "game/festival/popups/main/FestivalPopupRequest.h"
#include "game/festival/wallet/FestivalInsufficientCurrencyPopupRequest.h"
#include "game/interface/popups/PopupManager.h"

namespace KVBFestivalSystem {

void FestivalCommercialConversionPopupState::OpenPopup(const PopupRequest& request) {
    const auto& conversion = dynamic_cast<const FestivalCommercialConversionPopupRequest&>(request);
    _commercialFestivalBuilding = conversion.Building();
    if (const auto& props = conversion.CommercialConversionProperties())
        ViewAs<FestivalCommercialConversionPopupView>().UpdateInfo(*props);
}

bool FestivalCommercialConversionPopupState::CanConvertToFestivalBuilding() const {
    return _commercialFestivalBuilding && _commercialFestivalBuilding->CanConvertToFestivalBuilding();
}

bool FestivalCommercialConversionPopupState::ConvertToFestivalBuilding() {
    if (!_commercialFestivalBuilding)
        return false;
    // Filled in by the check below when currency is lacking. A refusal that leaves it empty shows
    // no further popup and only returns false.
    std::optional<FestivalCurrency> missing;
    if (_commercialFestivalBuilding->CanSpendToConvertToFestivalBuiding(missing))
        return _commercialFestivalBuilding->ConvertToFestivalBuilding();
    if (missing) {
        // The callback may run after this popup has gone, so it tests the handle before closing;
        // the exchange tab is requested either way.
        const Handle<FestivalCommercialConversionPopupState> self(this);
        PopupManager::Instance()->RequestPopup(FestivalInsufficientCurrencyPopupRequest(*missing, [self] {
            if (self)
                self->ClosePopup();
            FestivalPopupRequest::DoRequestIfAvailable(FestivalPopupTab::Exchange);
        }));
    }
    return false;
}

} // namespace KVBFestivalSystem
