#pragma once

#include "game/festival/currencies/FestivalCurrency.h"
#include "game/interface/popups/GenericPopupRequest.h"

namespace KVBFestivalSystem {

/// The message that the wallet holds too little of one festival currency.
GenericPopupRequest FestivalInsufficientCurrencyPopupRequest(const FestivalCurrency& missingCurrency,
                                                             Action onCloseAction = {});

} // namespace KVBFestivalSystem
