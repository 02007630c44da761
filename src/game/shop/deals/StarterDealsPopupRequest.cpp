/*
 * Points the request at `StarterDealsPopupState` and counts it as valid only while the manager
 * exists and still has something to sell.
 */
#include "game/shop/deals/StarterDealsPopupRequest.h"

#include "game/shop/deals/StarterDealsManager.h"
#include "game/shop/deals/StarterDealsPopupState.h"

StarterDealsPopupRequest::StarterDealsPopupRequest() : PopupRequest(typeid(StarterDealsPopupState), true) {}

bool StarterDealsPopupRequest::IsValid() const {
    const StarterDealsManager* deals = StarterDealsManager::InstanceIfAvailable();
    return deals && deals->IsActiveAndAvailable();
}
