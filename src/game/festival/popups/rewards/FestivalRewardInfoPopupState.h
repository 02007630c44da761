#pragma once

#include "game/interface/popups/PopupBaseState.h"

namespace KVBFestivalSystem {

/// Shows which rare building a festival promises for all its deliveries.
class FestivalRewardInfoPopupState final : public PopupBaseState {
public:
    void OpenPopup(const PopupRequest& request) override;
};

} // namespace KVBFestivalSystem
