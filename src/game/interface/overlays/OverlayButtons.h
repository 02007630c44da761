#pragma once

#include "base/geometry/Rect.h"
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

    /// `area` is where the buttons stand once open, in the object's own units.
    OverlayButtons(Buttons buttons, Rect area, Tweening::Tweener& tweener)
        : AnimatedOverlay(tweener), _buttons(buttons), _area(area) {}

    /// The one on the component's own object, or else a new one over that object, for the caller to keep and destroy.
    static OverlayButtons* Get(const Engine::Component& component);
    static OverlayButtons* Create(Engine::Object& linked);

    OverlayButton& InfoButton() const { return *_buttons.info; }
    OverlayButton& MoveButton() const { return *_buttons.move; }
    OverlayButton& UpgradeButton() const { return *_buttons.upgrade; }
    OverlayButton& DemolishButton() const { return *_buttons.demolish; }

    /// Where the buttons stand once open, in world units, also while they are still fanning out.
    Rect OpenArea() const;

private:
    Buttons _buttons;
    Rect _area;
};
