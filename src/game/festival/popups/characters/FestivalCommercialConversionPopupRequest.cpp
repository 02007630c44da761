/*
 * Carries a shop and its conversion terms to FestivalCommercialConversionPopupState, holding the
 * shop by handle, so that the request turns invalid when the building goes, and sharing ownership
 * of the terms.
 */
#include "game/festival/popups/characters/FestivalCommercialConversionPopupRequest.h"

#include "game/city/commerce/CommercialFestivalBuilding.h"
#include "game/festival/popups/characters/FestivalCommercialConversionPopupState.h"

namespace KVBFestivalSystem {

FestivalCommercialConversionPopupRequest::FestivalCommercialConversionPopupRequest(
    KVBFestivalSystem::CommercialFestivalBuilding& building,
    std::shared_ptr<const FestivalCommercialConversionProperties> props)
    : PopupRequest(typeid(FestivalCommercialConversionPopupState), true), _building(building),
      _props(std::move(props)) {}

} // namespace KVBFestivalSystem
