/*
 * Ties each request to the type of the state that handles it, through the base class. The
 * newsletter request also carries the two callbacks that its state copies on opening.
 */
#include "game/social/community/CommunityPopupRequests.h"

#include "game/social/community/GiftsPopupState.h"
#include "game/social/community/OVPNewsletterPopupState.h"
#include "game/social/community/OrvaneMenuPopupState.h"

OrvaneMenuPopupRequest::OrvaneMenuPopupRequest() : PopupRequest(typeid(OrvaneMenuPopupState), true) {}

GiftsPopupRequest::GiftsPopupRequest() : PopupRequest(typeid(GiftsPopupState), false) {}

OVPNewsletterPopupRequest::OVPNewsletterPopupRequest(Action greenAction, Action redAction)
    : PopupRequest(typeid(OVPNewsletterPopupState), false), _greenAction(std::move(greenAction)),
      _redAction(std::move(redAction)) {}
