/*
 * Plays a popup's animation in both directions, tells its parts when they are covered, and passes
 * a close on to the state. The tweener is optional: without one nothing is played and TweenTime is
 * 0, so the state finishes a close at once.
 */
#include "game/interface/popups/PopupBaseView.h"

#include "engine/scene/Object.h"
#include "framework/tweening/Tweener.h"
#include "game/interface/popups/PopupBaseState.h"

void PopupBaseView::SetTweener(Tweening::Tweener& tweener) {
    _tweener = tweener;
}

float PopupBaseView::TweenTime() const {
    return _tweener ? _tweener->AnimationTime() : 0;
}

void PopupBaseView::AnimateIn() {
    if (Tweening::Tweener* tweener = IdleTweener())
        tweener->Play();
}

void PopupBaseView::AnimateOut() {
    if (Tweening::Tweener* tweener = IdleTweener())
        tweener->PlayReverse();
}

PopupBaseState* PopupBaseView::PopupState() const {
    return dynamic_cast<PopupBaseState*>(OwningState());
}

void PopupBaseView::SetCovered(bool covered) {
    Owner().Broadcast(&ICoveredPopupListener::OnPopupCovered, covered);
}

void PopupBaseView::OnCloseClicked() {
    // Needs an owning state that is a popup, since PopupState gives null for any other.
    PopupState()->ClosePopup();
}

// A close may come while the opening animation still plays, so a running one is stopped before the
// next starts.
Tweening::Tweener* PopupBaseView::IdleTweener() {
    if (_tweener && _tweener->IsPlaying())
        _tweener->StopAndReset(_tweener->IsPlaybackReversed());
    return _tweener.Get();
}
