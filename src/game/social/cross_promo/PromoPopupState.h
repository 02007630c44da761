#pragma once

#include "base/time/DateTime.h"
#include "game/interface/popups/PopupBaseState.h"

namespace CrossPromo {
class CrossPromoAd;
}

/// Now and then shows one of the maker's other games, large: at most once an hour, to players of level 8 or more, a
/// minute after the city has loaded, when nothing else is shown.
class PromoPopupState final : public PopupBaseState {
public:
    static constexpr double LoadedDelaySeconds = 60;
    static constexpr int MinimumLevel = 8;

    void Init() override;
    void OpenPopup(const PopupRequest& request) override;
    using PopupBaseState::ClosePopup;
    void ClosePopup(Action callback, bool animate, bool synchronous) override;

    void TryShowPromoPopup();
    bool HasPassedLoadedDelay() const;

private:
    void OnDestroy() override;
    void ReleaseAd();

    std::shared_ptr<CrossPromo::CrossPromoAd> _interstitialAd;
    Routine _promoRoutine;
    bool _promoQueued = false;
    DateTime _initializedTime;
};
