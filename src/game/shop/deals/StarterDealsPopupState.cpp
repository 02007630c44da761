/*
 * Reports each starter pack as viewed when the popup opens, leaving out a pack that the store does
 * not have.
 */
#include "game/shop/deals/StarterDealsPopupState.h"

#include "game/analytics/Analytics.h"
#include "game/shop/deals/StarterDealsManager.h"

void StarterDealsPopupState::OpenPopup(const PopupRequest&) {
    const StarterDealsManager& deals = *StarterDealsManager::Instance();
    for (const KVB::ProductPtr& product : {deals.CashProduct(), deals.GoldProduct()})
        if (product)
            KVB::Analytics::IAPViewed(product->Identifier);
}
