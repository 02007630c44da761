/*
 * Ties an offer to one block of land and names the popup state that presents it.
 */
#include "game/city/expansions/BuyExpansionPopupRequest.h"

#include "game/city/expansions/BuyExpansionPopupState.h"
#include "game/city/expansions/ExpansionBlock.h"

BuyExpansionPopupRequest::BuyExpansionPopupRequest(ExpansionBlock& block)
    : PopupRequest(typeid(BuyExpansionPopupState), true), _block(block) {}
