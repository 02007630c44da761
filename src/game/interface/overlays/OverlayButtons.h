#pragma once

#include "game/interface/overlays/AnimatedOverlay.h"
#include "game/interface/overlays/OverlayButton.h"

/// The actions that a tapped building offers.
class OverlayButtons final : public AnimatedOverlay {
public:
    struct Buttons {
        Handle<OverlayButton> info;
        Handle<OverlayButton> move;
        Handle<OverlayButton> upgrade;
        Handle<OverlayButton> demolish;
    };

    OverlayButtons(Buttons buttons, Tweening::Tweener& tweener) : AnimatedOverlay(tweener), _buttons(buttons) {}

    /// The one on the component's own object, or else a new one over that object, for the caller to keep and destroy.
    static OverlayButtons* Get(const Engine::Component& component);
    static OverlayButtons* Create(Engine::Object& linked);

    OverlayButton& InfoButton() const { return *_buttons.info; }
    OverlayButton& MoveButton() const { return *_buttons.move; }
    OverlayButton& UpgradeButton() const { return *_buttons.upgrade; }
    OverlayButton& DemolishButton() const { return *_buttons.demolish; }

private:
    Buttons _buttons;
};
