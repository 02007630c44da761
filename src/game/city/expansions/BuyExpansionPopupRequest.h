#pragma once

#include "base/Handle.h"
#include "game/interface/popups/PopupRequest.h"

class ExpansionBlock;

/// Offers a block of land for cash or for gold.
class BuyExpansionPopupRequest final : public PopupRequest {
public:
    explicit BuyExpansionPopupRequest(ExpansionBlock& block);

    const Handle<ExpansionBlock>& Block() const { return _block; }
    /// For as long as its island is loaded.
    bool IsValid() const override { return static_cast<bool>(_block); }

private:
    Handle<ExpansionBlock> _block;
};
