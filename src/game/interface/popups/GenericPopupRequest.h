#pragma once

#include "base/Delegate.h"
#include "engine/render/Sprite.h"
#include "framework/localization/LocalizedString.h"
#include "game/interface/popups/PopupRequest.h"

namespace TALMOEngine {
class Currencies;
}

/// Asks for a message with up to two buttons. The body, a button or the icon is left out when it is null.
///
/// The action that the player chooses runs after the popup has closed.
class GenericPopupRequest final : public PopupRequest {
public:
    /// A dismissable popup has a close button, and also closes on the backdrop and the back key, with `closeAction`.
    GenericPopupRequest(LocalizedString title, LocalizedString bodytext, LocalizedString greentext,
                        LocalizedString redtext, Engine::Sprite icon, Action greenAction, Action redAction,
                        Action closeAction, bool dismissable, bool enqueue);

    static GenericPopupRequest GetInfoPopup(LocalizedString title, LocalizedString body, Engine::Sprite icon,
                                            bool dismissable, bool enqueue);
    static GenericPopupRequest GetOkPopup(LocalizedString title, LocalizedString body, Engine::Sprite icon,
                                          Action okButtonAction, bool dismissable, bool enqueue);
    /// Dismissing it counts as cancelling.
    static GenericPopupRequest GetOkCancelPopup(LocalizedString title, LocalizedString body, Engine::Sprite icon,
                                                Action okButtonAction, Action cancelButtonAction, bool dismissable,
                                                bool enqueue);
    /// Offers to hire a crane for one job, when all of the player's are busy.
    static GenericPopupRequest GetTooMuchParallelBuildsPopup(Action successAction, Action cancelAction,
                                                             const TALMOEngine::Currencies& extraCost);

    const LocalizedString& Title() const { return _title; }
    const LocalizedString& Bodytext() const { return _bodytext; }
    const LocalizedString& Greentext() const { return _greentext; }
    const LocalizedString& Redtext() const { return _redtext; }
    const Engine::Sprite& Icon() const { return _icon; }
    const Action& GreenAction() const { return _greenAction; }
    const Action& RedAction() const { return _redAction; }
    const Action& CloseAction() const { return _closeAction; }
    bool Dismissable() const { return _dismissable; }
    /// Whether the green button spends gold, and so is drawn in gold.
    bool GreenPaysGold() const { return _greenPaysGold; }
    GenericPopupRequest& SetGreenPaysGold(bool paysGold) {
        _greenPaysGold = paysGold;
        return *this;
    }

    /// Whether the green button pulls something down for good, which the title band then says in red.
    bool Destructive() const { return _destructive; }
    GenericPopupRequest& SetDestructive(bool destructive) {
        _destructive = destructive;
        return *this;
    }

    /// Runs when the popup goes before the player has chosen: when the game closes it, alone or with every popup, or
    /// puts another message in its place. Not when it goes with its scene.
    const Action& UnansweredAction() const { return _unansweredAction; }
    GenericPopupRequest& SetUnansweredAction(Action action) {
        _unansweredAction = std::move(action);
        return *this;
    }

private:
    LocalizedString _title;
    LocalizedString _bodytext;
    LocalizedString _greentext;
    LocalizedString _redtext;
    Engine::Sprite _icon;
    Action _greenAction;
    Action _redAction;
    Action _closeAction;
    Action _unansweredAction;
    bool _dismissable;
    bool _greenPaysGold = false;
    bool _destructive = false;
};
