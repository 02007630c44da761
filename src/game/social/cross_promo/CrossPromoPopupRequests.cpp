/*
 * Ties each request to the popup state it is for, through the typeid given to PopupRequest; the
 * promotion also carries its ad and loaded sprite.
 */
#include "game/social/cross_promo/CrossPromoPopupRequests.h"

#include "game/social/cross_promo/OtherGamesPopupState.h"
#include "game/social/cross_promo/PromoPopupState.h"

OtherGamesPopupRequest::OtherGamesPopupRequest() : PopupRequest(typeid(OtherGamesPopupState), false) {}

PromoPopupRequest::PromoPopupRequest(std::shared_ptr<CrossPromo::CrossPromoAd> ad, Engine::Sprite sprite)
    : PopupRequest(typeid(PromoPopupState), true), _ad(std::move(ad)), _sprite(std::move(sprite)) {}
