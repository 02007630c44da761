#pragma once

#include "base/Delegate.h"
#include "game/interface/popups/PopupRequest.h"

// The requests of the community menu and of the popups it leads to.

/// The friend code, and the ways to gifts, other games, the newsletter and the forum. It waits its turn.
class OrvaneMenuPopupRequest final : public PopupRequest {
public:
    OrvaneMenuPopupRequest();
};

/// Redeems gift and friend codes.
class GiftsPopupRequest final : public PopupRequest {
public:
    GiftsPopupRequest();
};

/// Signs the player up for the newsletter.
class OVPNewsletterPopupRequest final : public PopupRequest {
public:
    /// `greenAction` follows a sign-up; `redAction`, which may be empty, a close without one.
    OVPNewsletterPopupRequest(Action greenAction, Action redAction);

    const Action& GreenAction() const { return _greenAction; }
    const Action& RedAction() const { return _redAction; }

private:
    Action _greenAction;
    Action _redAction;
};
