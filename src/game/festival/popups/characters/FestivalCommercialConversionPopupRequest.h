#pragma once

#include "base/Handle.h"
#include "game/interface/popups/PopupRequest.h"

#include <memory>

namespace KVBFestivalSystem {

class CommercialFestivalBuilding;
class FestivalCommercialConversionProperties;

/// Asks for the offer to turn a shop into a maker of festival currency. Waits its turn.
class FestivalCommercialConversionPopupRequest final : public PopupRequest {
public:
    FestivalCommercialConversionPopupRequest(KVBFestivalSystem::CommercialFestivalBuilding& building,
                                             std::shared_ptr<const FestivalCommercialConversionProperties> props);

    /// Null once the building is gone.
    KVBFestivalSystem::CommercialFestivalBuilding* Building() const { return _building.Get(); }
    const std::shared_ptr<const FestivalCommercialConversionProperties>& CommercialConversionProperties() const {
        return _props;
    }
    bool IsValid() const override { return static_cast<bool>(_building); }

private:
    Handle<KVBFestivalSystem::CommercialFestivalBuilding> _building;
    std::shared_ptr<const FestivalCommercialConversionProperties> _props;
};

} // namespace KVBFestivalSystem
