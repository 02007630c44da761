#pragma once

#include "engine/render/Sprite.h"
#include "game/interface/popups/PopupRequest.h"

#include <memory>

namespace CrossPromo {
class CrossPromoAd;
}

/// The list of the maker's other games.
class OtherGamesPopupRequest final : public PopupRequest {
public:
    OtherGamesPopupRequest();
};

/// One other game, large; it waits its turn.
class PromoPopupRequest final : public PopupRequest {
public:
    PromoPopupRequest(std::shared_ptr<CrossPromo::CrossPromoAd> ad, Engine::Sprite sprite);

    const std::shared_ptr<CrossPromo::CrossPromoAd>& CrossPromoAd() const { return _ad; }
    const Engine::Sprite& Sprite() const { return _sprite; }

private:
    std::shared_ptr<CrossPromo::CrossPromoAd> _ad;
    Engine::Sprite _sprite;
};
