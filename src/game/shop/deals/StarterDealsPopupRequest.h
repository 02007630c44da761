#pragma once

#include "game/interface/popups/PopupRequest.h"

/// Asks for the starter deals, once no other popup is open, and only while they are on offer.
class StarterDealsPopupRequest final : public PopupRequest {
public:
    StarterDealsPopupRequest();

    bool IsValid() const override;
};
