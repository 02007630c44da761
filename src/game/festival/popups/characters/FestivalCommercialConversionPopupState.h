#pragma once

#include "game/interface/popups/PopupBaseState.h"

namespace KVBFestivalSystem {

class CommercialFestivalBuilding;

/// Offers to turn a shop into a maker of festival currency, for festival currency.
class FestivalCommercialConversionPopupState final : public PopupBaseState {
public:
    void OpenPopup(const PopupRequest& request) override;

    bool CanConvertToFestivalBuilding() const;
    /// Pays from the wallet, or explains what it lacks and offers the exchange; true once converted.
    bool ConvertToFestivalBuilding();

private:
    Handle<CommercialFestivalBuilding> _commercialFestivalBuilding;
};

} // namespace KVBFestivalSystem
