/*
 * Ties each request to its popup state through the `typeid` given to the base class; the flag
 * beside it is true for the shop, which waits for other popups, and false for the offer.
 */
#include "game/shop/ShopPopupRequests.h"

#include "game/shop/popups/MoreCashGoldPopupState.h"
#include "game/shop/popups/ShopPopupState.h"

ShopPopupRequest::ShopPopupRequest(KVBEnums::ShopMenuTabs tab, bool reopenLastTab)
    : PopupRequest(typeid(ShopPopupState), true), _tab(tab), _reopenLastTab(reopenLastTab) {}

MoreCashGoldPopupRequest::MoreCashGoldPopupRequest(TALMOEngine::Currencies purchasePrice, int maxGoldPrice,
                                                   Callback purchaseCallback)
    : PopupRequest(typeid(MoreCashGoldPopupState), false), _purchasePrice(std::move(purchasePrice)),
      _maxGoldPrice(maxGoldPrice), _purchaseCallback(std::move(purchaseCallback)) {}
