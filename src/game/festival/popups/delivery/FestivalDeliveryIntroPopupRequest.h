#pragma once

#include "base/Delegate.h"
#include "game/interface/popups/PopupRequest.h"

#include <memory>

namespace KVBFestivalSystem {

class FestivalCharacterDeliveryIntroMessageProperties;
class FestivalDeliveryRequirement;

/// Asks for the characters of a delivery to introduce themselves, one speech bubble each. `ClosedCallback` runs once,
/// however it closes. Waits its turn behind other popups.
class FestivalDeliveryIntroPopupRequest final : public PopupRequest {
public:
    FestivalDeliveryIntroPopupRequest(std::shared_ptr<FestivalDeliveryRequirement> delivery,
                                      std::shared_ptr<const FestivalCharacterDeliveryIntroMessageProperties> messages,
                                      Action closedCallback);

    const std::shared_ptr<FestivalDeliveryRequirement>& Delivery() const { return _delivery; }
    const std::shared_ptr<const FestivalCharacterDeliveryIntroMessageProperties>&
    DeliveryCharacterMessageProperties() const {
        return _messages;
    }
    const Action& ClosedCallback() const { return _closedCallback; }

private:
    std::shared_ptr<FestivalDeliveryRequirement> _delivery;
    std::shared_ptr<const FestivalCharacterDeliveryIntroMessageProperties> _messages;
    Action _closedCallback;
};

} // namespace KVBFestivalSystem
