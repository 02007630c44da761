#pragma once

#include "game/interface/states/GUIView.h"

namespace Tweening {
class Tweener;
}
class PopupBaseState;

/// A part of a popup's view that changes while another popup lies over it, such as a close button that would peek out
/// beside the one on top.
class ICoveredPopupListener {
public:
    virtual ~ICoveredPopupListener() = default;

    virtual void OnPopupCovered(bool covered) = 0;
};

/// What a popup shows. Its buttons and its backdrop call the handlers here, which pass on to its state.
class PopupBaseView : public GUIView {
public:
    /// How many popups are open, covered and closing ones included.
    static int PopupCount() { return _popupCount; }

    /// Furnishes the view's object, which fills the screen. Once, after the view has been given its state.
    virtual void Build() {}
    /// The opening animation, which is played in reverse for closing. A view can do without.
    void SetTweener(Tweening::Tweener& tweener);
    float TweenTime() const;
    void AnimateIn();
    void AnimateOut();

    PopupBaseState* PopupState() const;
    /// Tells the view's parts whether another popup lies over it.
    void SetCovered(bool covered);

    virtual void OnBlackOverlayClicked() { OnCloseClicked(); }
    virtual void OnCloseClicked();

private:
    friend class PopupBaseState;

    /// Null without a tweener.
    Tweening::Tweener* IdleTweener();

    static inline int _popupCount = 0;
    Handle<Tweening::Tweener> _tweener;
};
