#pragma once

#include "game/interface/popups/PopupBaseState.h"

namespace CrossPromo {
class CrossPromoAd;
}

/// The maker's other games, one row each. The list is taken once for the life of the city's scene, so that each game
/// counts one view in it.
class OtherGamesPopupState final : public PopupBaseState {
public:
    void Init() override;
    using PopupBaseState::Enter;
    void Enter(State* oldState) override;

private:
    void OnDestroy() override;
    bool TakeBanners();

    std::optional<std::vector<std::shared_ptr<CrossPromo::CrossPromoAd>>> _bannerAds;
};
